#include "device/device_repository.h"
#include "net/api_client.h"
#include "net/api_failure.h"
#include "session/auth_repository.h"
#include "session/employee_repository.h"
#include "store/storage_repository.h"

#include "support/api_paths.h"
#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/failure_kind.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QTest>

#include <memory>

using test::await;
using test::outcomeOf;

namespace {

constexpr char deviceCode[] = "01hzx3k5q8r7n2m4p6t9v0w1yb";

const char *loginAnswer = R"({"access_token": "tok-123",
    "employee": {"name": "Asha Rao", "code": "E-1023", "designation": "Engineer", "birth_date": "1990-05-17"},
    "attendance": []})";

std::optional<QString> stored(const char *key)
{
    return await(StorageRepository().getKey(QString::fromLatin1(key)));
}

void store(const char *key, const QString &value)
{
    await(StorageRepository().setKey(QString::fromLatin1(key), value));
}

} // namespace

class TestRequests : public test::BackendTest {
    Q_OBJECT

    void answer(const std::string &method, const std::string &path, int status, const std::string &body,
                const std::string &contentType = "application/json")
    {
        m_server->answer(method, path, {status, body, contentType});
    }

private slots:
    void headerSetsAreInOrder_data()
    {
        QTest::addColumn<bool>("employee");
        QTest::addColumn<bool>("hasBody");
        QTest::addColumn<QList<QByteArray>>("names");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("device, body") << false << true << QList<QByteArray>{"Content-Type", "X-Device-Code"}
                                      << QByteArray("application/json; charset=utf-8");
        QTest::newRow("employee, no body")
            << true << false << QList<QByteArray>{"Content-Type", "Authorization", "X-Device-Code"}
            << QByteArray("application/json");
    }
    void headerSetsAreInOrder()
    {
        QFETCH(bool, employee);
        const HeaderSet set = employee ? HeaderSet::Employee : HeaderSet::Device;
        QFETCH(bool, hasBody);
        QFETCH(QList<QByteArray>, names);
        QFETCH(QByteArray, contentType);
        // An empty device code still goes out, as an empty header.
        const QNetworkRequest request = ApiClient::buildRequest(QStringLiteral("https://hr.example/x"), set,
                                                                QString(), QString(), hasBody);
        QCOMPARE(request.rawHeaderList(), names);
        QCOMPARE(request.rawHeader("X-Device-Code"), QByteArray(""));
        QCOMPARE(request.rawHeader("Content-Type"), contentType);
        if (set == HeaderSet::Employee)
            QCOMPARE(request.rawHeader("Authorization"), QByteArray("Bearer "));
    }

    void noDeviceCodeSendsNothing_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("expected");
        const QString unregistered = QStringLiteral("Unregistered:Please register this device.");
        QTest::newRow("fetchRegistration") << 0 << "Unregistered:This device is not registered.";
        QTest::newRow("fetchLogoUrl") << 1 << "Unregistered:This device is not registered.";
        QTest::newRow("login") << 2 << unregistered;
        // The session still ends on the terminal; then the failure is told.
        QTest::newRow("logout") << 3 << unregistered;
        QTest::newRow("markAttendance") << 4 << unregistered;
    }
    void noDeviceCodeSendsNothing()
    {
        QFETCH(int, function);
        QFETCH(QString, expected);
        store(StorageKeys::token, QStringLiteral("tok"));
        const QString outcome = outcomeOf([&] {
            switch (function) {
            case 0:
                (void)await(DeviceRepository(*m_api).fetchRegistration());
                break;
            case 1:
                (void)await(DeviceRepository(*m_api).fetchLogoUrl());
                break;
            case 2:
                (void)await(AuthRepository(*m_api).login(QStringLiteral("E1"), QStringLiteral("1")));
                break;
            case 3:
                await(AuthRepository(*m_api).logout());
                break;
            default:
                (void)await(EmployeeRepository(*m_api).markAttendance());
                break;
            }
        });
        QCOMPARE(outcome, expected);
        QVERIFY(m_server->requests().empty());
        // Only the logout touches the store: it ends the session on the terminal.
        QCOMPARE(stored(StorageKeys::token).has_value(), function != 3);
    }

    void loginSendsCredentialsAndStoresTheSession()
    {
        store(StorageKeys::deviceCode, QString::fromLatin1(deviceCode));
        answer("POST", test::apiPath::login, 200, loginAnswer);
        const Employee employee =
            await(AuthRepository(*m_api).login(QStringLiteral(" E-1023 "), QStringLiteral("0042")));

        QCOMPARE(employee.name(), QStringLiteral("Asha Rao"));
        QVERIFY(!employee.isCheckedIn());
        const auto requests = m_server->requests();
        QCOMPARE(requests.size(), size_t(1));
        const auto &request = requests.front();
        QCOMPARE(request.path, test::apiPath::login);
        QCOMPARE(request.body, R"({"emp_code":" E-1023 ","pin":"0042"})");
        QCOMPARE(request.header("Content-Type"), "application/json; charset=utf-8");
        QCOMPARE(request.header("X-Device-Code"), deviceCode);
        QCOMPARE(request.header("Authorization"), "<absent>");
        QCOMPARE(stored(StorageKeys::token), QStringLiteral("tok-123"));
        QCOMPARE(stored(StorageKeys::employee),
                 QStringLiteral(
                     R"({"employee":{"name":"Asha Rao","father_name":null,"gender":null,"address":null,)"
                     R"("phone":null,"email":null,"designation":"Engineer","code":"E-1023","country":null,)"
                     R"("birth_date":"1990-05-17","joining_date":null}})"));
    }

    void loginFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("tokenStored");
        QTest::newRow("401 with the server's object")
            << 401 << QByteArray(R"({"message":"Wrong PIN","code":7})") << "Refused:Wrong PIN" << false;
        QTest::newRow("404 is like any other status")
            << 404 << QByteArray(R"({"message":"No such employee"})") << "Refused:No such employee" << false;
        QTest::newRow("500 with null")
            << 500 << QByteArray("null") << "Refused:Login failed! Please try again." << false;
        QTest::newRow("500 with a JSON array: the status named")
            << 500 << QByteArray("[1]") << "Refused:The server answered with status 500 and no details."
            << false;
        QTest::newRow("500 with an HTML page")
            << 500 << QByteArray("<html>down</html>")
            << "Unusable:The server sent an answer that could not be read (status 500)." << false;
        QTest::newRow("200 without a token") << 200 << QByteArray(R"({"employee":{}})") << "other" << false;
        // The record is checked before anything is stored: a failed login stores nothing.
        QTest::newRow("200 without an employee: nothing stored")
            << 200 << QByteArray(R"({"access_token":"tok-new"})") << "other" << false;
        QTest::newRow("200 with a malformed employee: nothing stored")
            << 200 << QByteArray(R"({"access_token":"tok-new","employee":{"name":7}})") << "other" << false;
    }
    void loginFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, tokenStored);
        store(StorageKeys::deviceCode, QString::fromLatin1(deviceCode));
        store(StorageKeys::employee, QStringLiteral("previous"));
        answer("POST", test::apiPath::login, status, body.toStdString());
        const QString outcome = outcomeOf(
            [&] { (void)await(AuthRepository(*m_api).login(QStringLiteral("E1"), QStringLiteral("1"))); });
        QCOMPARE(outcome, expected);
        QCOMPARE(stored(StorageKeys::token).has_value(), tokenStored);
        QCOMPARE(stored(StorageKeys::employee), QStringLiteral("previous"));
    }

    void logoutForgetsTheSessionWhateverTheAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("200") << 200 << QByteArray("{}");
        QTest::newRow("500 with HTML") << 500 << QByteArray("<html>oops</html>");
    }
    void logoutForgetsTheSessionWhateverTheAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        store(StorageKeys::deviceCode, QString::fromLatin1(deviceCode));
        store(StorageKeys::token, QStringLiteral("tok-9"));
        store(StorageKeys::employee, QStringLiteral("kept"));
        answer("POST", test::apiPath::logout, status, body.toStdString(), "text/html");
        await(AuthRepository(*m_api).logout());

        const auto request = m_server->requests().at(0);
        QCOMPARE(request.header("Authorization"), "Bearer tok-9");
        QCOMPARE(request.header("Content-Type"), "application/json");
        QCOMPARE(request.body, "");
        QCOMPARE(stored(StorageKeys::token), std::nullopt);
        QCOMPARE(stored(StorageKeys::employee), std::nullopt);
    }

    void logoutForgetsTheSessionWhenTheServerCannotBeReached()
    {
        store(StorageKeys::deviceCode, QString::fromLatin1(deviceCode));
        store(StorageKeys::token, QStringLiteral("tok-9"));
        store(StorageKeys::employee, QStringLiteral("kept"));
        const auto refusing = test::apiClientFor(test::FakeServer::refusingBaseUrl());
        // Ended here first, then the failure told.
        try {
            await(AuthRepository(*refusing).logout());
            QFAIL("A logout that did not reach the server reported success");
        } catch (const ApiFailure &failure) {
            QCOMPARE(failure.kind(), ApiFailure::Kind::Unreachable);
        }
        QCOMPARE(stored(StorageKeys::token), std::nullopt);
        QCOMPARE(stored(StorageKeys::employee), std::nullopt);
        QCOMPARE(stored(StorageKeys::deviceCode), QString::fromLatin1(deviceCode));
    }

    void markAttendanceAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("200 object") << 200 << QByteArray(R"({"status":"checked_in"})") << "success";
        QTest::newRow("200 array") << 200 << QByteArray("[]") << "other";
        QTest::newRow("404, body not even JSON")
            << 404 << QByteArray("<html>") << "NotFound:Employee not found";
        QTest::newRow("422 with the server's object")
            << 422 << QByteArray(R"({"message":"Already marked"})") << "Refused:Already marked";
        QTest::newRow("500 with null")
            << 500 << QByteArray("null") << "Refused:The server answered with status 500 and no details.";
    }
    void markAttendanceAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        store(StorageKeys::deviceCode, QString::fromLatin1(deviceCode));
        answer("POST", test::apiPath::markAttendance, status, body.toStdString());
        QCOMPARE(outcomeOf([&] { (void)await(EmployeeRepository(*m_api).markAttendance()); }), expected);
        // Without a stored token the header still goes out with nothing after the word (the
        // server's parser drops the trailing blank).
        QCOMPARE(m_server->requests().at(0).header("Authorization"), "Bearer");
    }

    void fetchRegistrationAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("200 with a message")
            << 200 << QByteArray(R"({"message":"Registered as Front desk"})") << "Registered as Front desk";
        QTest::newRow("200 without a message") << 200 << QByteArray(R"({"name":"x"})") << "<absent>";
        QTest::newRow("200, message not text") << 200 << QByteArray(R"({"message":5})") << "other";
        QTest::newRow("404") << 404 << QByteArray("whatever")
                             << "Unregistered:This device is not registered.";
        QTest::newRow("500 with a message")
            << 500 << QByteArray(R"({"message":"Server down"})") << "Refused:Server down";
        QTest::newRow("500 without a message") << 500 << QByteArray(R"({"error":"x"})") << "other";
        // Shown as the sentence about a missing message, never as "null".
        QTest::newRow("500, message null") << 500 << QByteArray(R"({"message":null})") << "other";
        QTest::newRow("500, not JSON")
            << 500 << QByteArray("<html>")
            << "Unusable:The server sent an answer that could not be read (status 500).";
    }
    void fetchRegistrationAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        store(StorageKeys::deviceCode, QString::fromLatin1(deviceCode));
        answer("GET", test::apiPath::deviceInfo, status, body.toStdString());
        std::optional<QString> message;
        const QString outcome =
            outcomeOf([&] { message = await(DeviceRepository(*m_api).fetchRegistration()); });
        QCOMPARE(outcome == QLatin1String("success") ? message.value_or(QStringLiteral("<absent>")) : outcome,
                 expected);
        const auto request = m_server->requests().at(0);
        QCOMPARE(request.header("X-Device-Code"), deviceCode);
        QCOMPARE(request.header("Authorization"), "<absent>");
    }

    void logoUrlAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("200") << 200 << QByteArray("{\"image_url\":\"https://hr.example/logo.png\"}")
                             << "https://hr.example/logo.png";
        QTest::newRow("200 without a URL") << 200 << QByteArray(R"({})") << "other";
        QTest::newRow("404") << 404 << QByteArray("") << "Unregistered:This device is not registered.";
        QTest::newRow("500 with JSON") << 500 << QByteArray(R"({"message":"x"})") << "NotFound:Not found";
        QTest::newRow("500, not JSON")
            << 500 << QByteArray("<html>")
            << "Unusable:The server sent an answer that could not be read (status 500).";
    }
    void logoUrlAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        store(StorageKeys::deviceCode, QString::fromLatin1(deviceCode));
        answer("GET", test::apiPath::deviceLogo, status, body.toStdString());
        QString url;
        const QString outcome = outcomeOf([&] { url = await(DeviceRepository(*m_api).fetchLogoUrl()); });
        QCOMPARE(outcome == QLatin1String("success") ? url : outcome, expected);
    }

    void answersAreDecodedByTheirCharset_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expected");
        QTest::newRow("JSON without charset: UTF-8")
            << QByteArray("{\"message\":\"Caf\xc3\xa9\"}") << QByteArray("application/json")
            << QStringLiteral("Café");
        QTest::newRow("named charset")
            << QByteArray("{\"message\":\"Caf\xe9\"}") << QByteArray("application/json; charset=ISO-8859-1")
            << QStringLiteral("Café");
        QTest::newRow("other type without charset: ISO-8859-1")
            << QByteArray("{\"message\":\"Caf\xc3\xa9\"}") << QByteArray("text/plain")
            << QStringLiteral("CafÃ©");
    }
    void answersAreDecodedByTheirCharset()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expected);
        store(StorageKeys::deviceCode, QString::fromLatin1(deviceCode));
        answer("GET", test::apiPath::deviceInfo, 200, body.toStdString(), contentType.toStdString());
        QCOMPARE(await(DeviceRepository(*m_api).fetchRegistration()), expected);
    }

    void deviceCodeIsCreatedOnceAndKept()
    {
        const DeviceRepository device(*m_api);
        QCOMPARE(await(device.getUlid()), std::nullopt);
        const QString first = await(device.initUlid());
        QCOMPARE(first.size(), 26);
        QCOMPARE(first, first.toLower());
        QCOMPARE(await(device.initUlid()), first);
        QCOMPARE(stored(StorageKeys::deviceCode), first);
    }

    void emptyDeviceCodeIsSentUntilReplaced()
    {
        store(StorageKeys::deviceCode, QString());
        answer("GET", test::apiPath::deviceInfo, 200, R"({"message":"ok"})");
        const DeviceRepository device(*m_api);
        // Sent, not refused as missing (the server's parser drops the empty header's line).
        QCOMPARE(await(device.fetchRegistration()), QStringLiteral("ok"));
        const QString created = await(device.initUlid());
        QCOMPARE(created.size(), 26);
        QCOMPARE(stored(StorageKeys::deviceCode), created);
    }

    void overlappingInitUlidCallsShareOneCode()
    {
        const DeviceRepository device(*m_api);
        QCoro::Task<QString> first = device.initUlid();
        QCoro::Task<QString> second = device.initUlid();
        const QString a = await(std::move(first));
        const QString b = await(std::move(second));
        QCOMPARE(a, b);
        QCOMPARE(stored(StorageKeys::deviceCode), a);
    }
};

QTEST_GUILESS_MAIN(TestRequests)
#include "tst_requests.moc"
