#include "components/clock.h"
#include "session/session_controller.h"
#include "store/storage_repository.h"

#include "support/api_paths.h"
#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using test::await;

namespace {

// The single attendance entry has a check-in and no check-out, which makes the employee count as
// checked in. Its date and time also feed the expected text in
// todaysAttendanceLastsAsLongAsTheSession().
const char *loginAnswer = R"({"access_token": "tok-1", "employee": {"name": "Asha Rao", "code": "E-1023"},
    "attendance": [{"check_in_time": "2024-05-17 09:00:00"}]})";

// Asks the storage and not the controller, so it also works after the controller has been
// destroyed.
std::optional<QString> storedToken()
{
    return await(StorageRepository().getToken());
}

} // namespace

class TestSessionController : public test::BackendTest {
    Q_OBJECT

private slots:
    void startsInitialAndLoggedOut()
    {
        const SessionController session{*m_api};
        QCOMPARE(session.status(), SessionController::Status::Initial);
        QVERIFY(!session.isLoggedIn());
    }

    void loginLoadsTheEmployee()
    {
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {200, loginAnswer});
        SessionController session{*m_api};
        QSignalSpy spy(&session, &SessionController::statusChanged);
        session.login(QStringLiteral("E-1023"), QStringLiteral("1234"));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "LoggedIn"}));
        QVERIFY(session.isLoggedIn());
        QCOMPARE(session.employee()->name(), QStringLiteral("Asha Rao"));
        QCOMPARE(session.employeeName(), QStringLiteral("Asha Rao"));
        QCOMPARE(session.employeeCode(), QStringLiteral("E-1023"));
        QCOMPARE(session.employeeDesignation(), QString());
        QVERIFY(session.checkedIn());
    }

    void todaysAttendanceLastsAsLongAsTheSession()
    {
        Clock::setFixedTime(QDateTime(QDate(2024, 5, 17), QTime(12, 14)));
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {200, loginAnswer});
        m_server->answer("POST", test::apiPath::logout, {200, "{}"});
        SessionController session{*m_api};
        const QSignalSpy changed(session.todayAttendance(), &TodayAttendance::textChanged);
        session.login(QStringLiteral("E-1023"), QStringLiteral("1234"));
        QTRY_VERIFY(session.isLoggedIn());
        QCOMPARE(session.todayAttendance()->text(), QStringLiteral("Checked in at 09:00 AM · 3 h 14 min"));

        session.logout();
        QTRY_COMPARE(session.status(), SessionController::Status::LoggedOut);
        QCOMPARE(session.todayAttendance()->text(), QString());
        QCOMPARE(changed.count(), 2);
    }

    void failuresBecomeErrors_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<Failure::Kind>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("no device code") << false << true << 200 << QByteArray() << Failure::Kind::Unregistered
                                        << "Please register this device.";
        QTest::newRow("the server's message")
            << true << true << 401 << QByteArray(R"({"message":"Wrong PIN","attempts":2})")
            << Failure::Kind::Refused << "Wrong PIN";
        QTest::newRow("array body: described")
            << true << true << 500 << QByteArray("[1,2]") << Failure::Kind::Refused
            << "The server answered with status 500 and no details.";
        QTest::newRow("unreachable: the connection failure")
            << true << false << 0 << QByteArray() << Failure::Kind::Unreachable
            << "Cannot reach the server. Check the network and try again.";
        QTest::newRow("an answer without a token")
            << true << true << 200 << QByteArray(R"({"employee":{}})") << Failure::Kind::Unusable
            << "The login answer holds no \"access_token\" text.";
    }
    void failuresBecomeErrors()
    {
        QFETCH(bool, registered);
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(Failure::Kind, kind);
        QFETCH(QString, message);
        if (registered)
            storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {status, body.toStdString()});
        const auto api =
            test::apiClientFor(reachable ? m_server->baseUrl() : test::FakeServer::refusingBaseUrl());
        SessionController session{*api};
        QSignalSpy spy(&session, &SessionController::statusChanged);
        session.login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "Error"}));
        QCOMPARE(session.failure(), (Failure{.kind = kind, .message = message}));
        QCOMPARE(session.errorMessage(), message);
        QVERIFY(!session.isLoggedIn());
    }

    void markingAttendanceLogsOut()
    {
        storeDeviceCode();
        await(StorageRepository().setKey(QStringLiteral("token"), QStringLiteral("tok-1")));
        m_server->answer("POST", test::apiPath::markAttendance, {200, R"({"message":"Checked in"})"});
        m_server->answer("POST", test::apiPath::logout, {500, "<html>"});
        SessionController session{*m_api};
        QSignalSpy spy(&session, &SessionController::statusChanged);
        session.markAttendance();
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::statusNames(spy), (QStringList{"MarkingAttendance", "AttendanceMarked"}));
        QCOMPARE(storedToken(), std::nullopt);
        QCOMPARE(m_server->requests().size(), size_t(2));
    }

    void attendanceNotFoundSkipsTheLogout()
    {
        storeDeviceCode();
        await(StorageRepository().setKey(QStringLiteral("token"), QStringLiteral("tok-1")));
        m_server->answer("POST", test::apiPath::markAttendance, {404, "not json"});
        SessionController session{*m_api};
        QSignalSpy spy(&session, &SessionController::statusChanged);
        session.markAttendance();
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::statusNames(spy), (QStringList{"MarkingAttendance", "Error"}));
        QCOMPARE(session.errorMessage(), QStringLiteral("Employee not found"));
        QCOMPARE(m_server->requests().size(), size_t(1));
        QCOMPARE(storedToken(), QStringLiteral("tok-1"));
    }

    void logoutOutcomes_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("tokenKept");
        QTest::newRow("answered") << true << QStringList{"Loading", "LoggedOut"} << false;
        // The session ends on the terminal all the same, and the failure is told.
        QTest::newRow("unreachable") << false << QStringList{"Loading", "Error"} << false;
    }
    void logoutOutcomes()
    {
        QFETCH(bool, reachable);
        QFETCH(QStringList, types);
        QFETCH(bool, tokenKept);
        storeDeviceCode();
        await(StorageRepository().setKey(QStringLiteral("token"), QStringLiteral("tok-1")));
        m_server->answer("POST", test::apiPath::logout, {200, "{}"});
        const auto api =
            test::apiClientFor(reachable ? m_server->baseUrl() : test::FakeServer::refusingBaseUrl());
        SessionController session{*api};
        QSignalSpy spy(&session, &SessionController::statusChanged);
        session.logout();
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::statusNames(spy), types);
        QCOMPARE(storedToken().has_value(), tokenKept);
    }

    void equalStatesAreNotEmittedTwice()
    {
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {401, R"({"message":"Wrong PIN"})"});
        SessionController session{*m_api};
        QSignalSpy spy(&session, &SessionController::statusChanged);
        // The login page toasts each announced failure: one per error status.
        QSignalSpy failures(&session, &SessionController::failed);

        // One after the other: a loading state stands between the two equal errors.
        session.login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(spy.count(), 2);
        session.login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(spy.count(), 4);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "Error", "Loading", "Error"}));
        QCOMPARE(failures.count(), 2);
        QCOMPARE(failures.at(0).at(0), QStringLiteral("Wrong PIN"));

        // Overlapping: one loading state, then the second equal error is dropped.
        spy.clear();
        session.login(QStringLiteral("E1"), QStringLiteral("1"));
        session.login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(m_server->requests().size(), size_t(4));
        QTRY_COMPARE(spy.count(), 2);
        QTest::qWait(50);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "Error"}));
        QCOMPARE(failures.count(), 3);
    }

    void anAnswerAfterTheControllerIsGoneIsDropped()
    {
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login,
                         {200, loginAnswer, "application/json", std::chrono::milliseconds(200)});
        auto session = std::make_unique<SessionController>(*m_api);
        session->login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(m_server->requests().size(), size_t(1));
        session.reset();
        // The login goes on to its end (the token is stored) without touching the controller.
        QTRY_COMPARE(storedToken(), QStringLiteral("tok-1"));
    }

    void overlappingLoginsEachLoadTheirRecord()
    {
        storeDeviceCode();
        m_server->answer("POST", test::apiPath::login, {200, loginAnswer});
        SessionController session{*m_api};
        QSignalSpy spy(&session, &SessionController::statusChanged);
        QSignalSpy records(&session, &SessionController::employeeChanged);
        QSignalSpy logins(&session, &SessionController::loggedIn);
        session.login(QStringLiteral("E1"), QStringLiteral("1"));
        session.login(QStringLiteral("E1"), QStringLiteral("1"));
        // Each login's record is shown and told, in one logged-in status.
        QTRY_COMPARE(logins.count(), 2);
        QCOMPARE(records.count(), 2);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "LoggedIn"}));
    }
};

// Creates a QCoreApplication without a GUI; its event loop is what the QTRY macros turn.
QTEST_GUILESS_MAIN(TestSessionController)
#include "tst_session_controller.moc"
