#include "device/logo_request.h"
#include "device/registration_check.h"
#include "store/storage_repository.h"

#include "support/answers.h"
#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

using test::await;

namespace {

const QString storedCode = QStringLiteral("01hz3v5q8x9k2m4n6p7r8s9t0w");

std::optional<QString> codeInStore()
{
    return await(StorageRepository().getKey(QStringLiteral("device_code")));
}

int requestsTo(const test::FakeServer &server, const std::string &path)
{
    int count = 0;
    for (const auto &request : server.requests())
        count += request.method == "GET" && request.path == path;
    return count;
}

int registrationChecks(const test::FakeServer &server)
{
    return requestsTo(server, test::apiPath::deviceInfo);
}

// The request of that kind that the window's views hold now, or null.
template <typename Request> Request *deviceRequest(test::AppWindow &w)
{
    std::function<Request *(QQuickItem *)> search = [&](QQuickItem *item) -> Request * {
        if (auto *request = item->findChild<Request *>(QString(), Qt::FindDirectChildrenOnly))
            return request;
        for (QQuickItem *child : item->childItems()) {
            if (Request *found = search(child))
                return found;
        }
        return nullptr;
    };
    return search(w.window().contentItem());
}

// Waits until the request has its outcome, without any timing assumption of its own.
bool waitForOutcome(DeviceRequest *request)
{
    if (!request)
        return false;
    if (request->status() != DeviceRequest::Status::Running)
        return true;
    QSignalSpy finished(request, &DeviceRequest::finished);
    return finished.wait();
}

} // namespace

class TestDeviceRegistration : public test::BackendTest {
    Q_OBJECT

    // Opens the registration screen the way a person does.
    static void openFromTheLoginScreen(test::AppWindow &w)
    {
        QVERIFY(w.click(QStringLiteral("footerDeviceInfoButton")));
        QCOMPARE(w.router().location(), QStringLiteral("/device-info"));
        w.settle();
        QVERIFY(w.shows(QStringLiteral("deviceRegistrationStatus")));
    }

private slots:
    void startUpSendsOnlyTheLogoRequest_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("fresh store: nothing at all") << false << QStringList();
        QTest::newRow("with a device code: the logo") << true << QStringList{test::apiPath::deviceLogo};
    }
    void startUpSendsOnlyTheLogoRequest()
    {
        QFETCH(bool, registered);
        QFETCH(QStringList, paths);
        if (registered)
            storeDeviceCode(storedCode);
        test::AppWindow w(m_server->baseUrl());

        QVERIFY(waitForOutcome(deviceRequest<LogoRequest>(w)));

        QStringList sent;
        for (const auto &request : m_server->requests())
            sent << QString::fromStdString(request.path);
        QCOMPARE(sent, paths);
        // Only the registration screen creates a device code.
        QCOMPARE(codeInStore().has_value(), registered);
    }

    void eachShowingOfTheLoginPageAsksForTheLogo()
    {
        storeDeviceCode(storedCode);
        m_server->answer("POST", test::apiPath::login, {200, test::loginAnswer()});
        m_server->answer("POST", test::apiPath::logout, {200, "{}"});
        test::AppWindow w(m_server->baseUrl());
        QTRY_COMPARE(requestsTo(*m_server, test::apiPath::deviceLogo), 1);

        w.session().login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(w.router().location(), QStringLiteral("/dashboard"));
        w.settle();
        QCOMPARE(requestsTo(*m_server, test::apiPath::deviceLogo), 1);
        // As "Back" on the dashboard: the login page shows again, and asks again.
        w.session().logout();
        w.router().pop();
        QTRY_COMPARE(requestsTo(*m_server, test::apiPath::deviceLogo), 2);
    }

    void freshTerminalGetsACodeThatStays()
    {
        m_server->answer("GET", test::apiPath::deviceInfo, {404, ""});
        test::AppWindow w(m_server->baseUrl());
        openFromTheLoginScreen(w);

        QTRY_COMPARE(w.text(QStringLiteral("registrationFailure")),
                     QStringLiteral("This device is not registered."));
        QCOMPARE(w.find(QStringLiteral("registrationFailure"))->property("color").value<QColor>(),
                 QColor(0xBA1A1A));
        QTRY_VERIFY(w.shows(QStringLiteral("deviceCodeText")));
        const QString code = w.text(QStringLiteral("deviceCodeText"));
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-hjkmnp-tv-z]{26}$")).match(code).hasMatch(),
                 qPrintable(code));
        QCOMPARE(codeInStore().value_or(QString()), code);
        QCOMPARE(
            w.text(QStringLiteral("deviceCodeHint")),
            QStringLiteral("Use this code to register this device using admin portal. After registration "
                           "of the device you can use this device."));
        QCOMPARE(w.find(QStringLiteral("deviceCodeHint"))->property("color").value<QColor>(),
                 QColor(0x9E9E9E));
        // Without a code the check never reached the server.
        QCOMPARE(registrationChecks(*m_server), 0);

        QVERIFY(w.click(QStringLiteral("goBackButton")));
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QTRY_VERIFY(w.shows(QStringLiteral("loginForm")));
        w.settle();

        // The next visit asks the server with that code, and shows the same one.
        openFromTheLoginScreen(w);
        QTRY_COMPARE(registrationChecks(*m_server), 1);
        QTRY_COMPARE(w.text(QStringLiteral("deviceCodeText")), code);
        QCOMPARE(w.text(QStringLiteral("registrationFailure")),
                 QStringLiteral("This device is not registered."));
        QCOMPARE(m_server->requests().back().header("X-Device-Code"), code.toStdString());
    }

    void registeredTerminalShowsTheServersMessage()
    {
        storeDeviceCode(storedCode);
        m_server->answer("GET", test::apiPath::deviceInfo,
                         {200, R"({"message": "This device is registered."})"});
        test::AppWindow w(m_server->baseUrl());
        openFromTheLoginScreen(w);

        QTRY_COMPARE(w.text(QStringLiteral("registrationMessage")),
                     QStringLiteral("This device is registered."));
        QCOMPARE(w.find(QStringLiteral("registrationMessage"))->property("color").value<QColor>(),
                 QColor(0x4CAF50));
        QVERIFY(!w.shows(QStringLiteral("deviceCodeText")));
        QVERIFY(!w.shows(QStringLiteral("registrationFailure")));

        QVERIFY(w.click(QStringLiteral("goBackButton")));
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QTRY_VERIFY(w.shows(QStringLiteral("loginForm")));
    }

    void waitsWhileTheCheckRuns()
    {
        storeDeviceCode(storedCode);
        // Takes the connections and answers none until told: the check stays under way.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        test::AppWindow w(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
        openFromTheLoginScreen(w);

        QCOMPARE(deviceRequest<RegistrationCheck>(w)->status(), DeviceRequest::Status::Running);
        QCOMPARE(w.text(QStringLiteral("waitingIndicatorText")),
                 QStringLiteral("Getting device registration status..."));
        QVERIFY(!w.shows(QStringLiteral("goBackButton")));

        // A late answer ends the check: the failure card replaces the waiting view.
        test::answerHeldRequests(silent);
        QTRY_VERIFY(w.shows(QStringLiteral("registrationFailure")));
    }

    void answerWithoutMessageKeepsWaiting()
    {
        storeDeviceCode(storedCode);
        m_server->answer("GET", test::apiPath::deviceInfo, {200, R"({"registered": true})"});
        test::AppWindow w(m_server->baseUrl());
        openFromTheLoginScreen(w);

        DeviceRequest *check = deviceRequest<RegistrationCheck>(w);
        QVERIFY(waitForOutcome(check));

        QCOMPARE(check->status(), DeviceRequest::Status::Absent);
        QCOMPARE(w.text(QStringLiteral("waitingIndicatorText")),
                 QStringLiteral("Getting device registration status..."));
        QVERIFY(!w.shows(QStringLiteral("registrationMessage")));
        QVERIFY(!w.shows(QStringLiteral("registrationFailure")));
    }

    void unreachableServerStillShowsTheCode()
    {
        storeDeviceCode(storedCode);
        test::AppWindow w(test::FakeServer::refusingBaseUrl());
        openFromTheLoginScreen(w);

        QTRY_COMPARE(w.text(QStringLiteral("registrationFailure")),
                     QStringLiteral("Cannot reach the server. Check the network and try again."));
        QTRY_COMPARE(w.text(QStringLiteral("deviceCodeText")), storedCode);
        QVERIFY(w.shows(QStringLiteral("goBackButton")));
    }

    void resizingTheWindowChecksAgain()
    {
        storeDeviceCode(storedCode);
        m_server->answer("GET", test::apiPath::deviceInfo, {404, ""});
        test::AppWindow w(m_server->baseUrl());
        openFromTheLoginScreen(w);
        QTRY_VERIFY(w.shows(QStringLiteral("registrationFailure")));
        QTRY_VERIFY(w.shows(QStringLiteral("deviceCodeText")));
        // Showing the screen is one check, however its size settled.
        QCOMPARE(registrationChecks(*m_server), 1);

        w.window().resize(w.window().width() - 200, w.window().height() - 100);

        QTRY_COMPARE(registrationChecks(*m_server), 2);
        QTRY_COMPARE(w.text(QStringLiteral("registrationFailure")),
                     QStringLiteral("This device is not registered."));
        QTRY_COMPARE(w.text(QStringLiteral("deviceCodeText")), storedCode);
    }
};

QTEST_MAIN(TestDeviceRegistration)
#include "tst_device_registration.moc"
