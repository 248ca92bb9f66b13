/*
 * Drives the employee controller against a local fake server and real storage, and checks what it
 * emits and what it leaves stored. A test scripts the server's answer, attaches a signal spy,
 * calls the controller and waits for the expected number of states, because the work ends
 * asynchronously. The stored token and the count of requests received then show side effects that
 * the states do not tell. Storage has to be prepared before the call, since a login without a
 * device code ends in an error.
 */
#include "store/storage_repository.h"
#include "session/employee_bloc.h"

#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using test::await;

namespace {

// The entry has a check-in and no check-out, which is what makes the loaded employee count as
// checked in.
const char *loginAnswer = R"({"access_token": "tok-1", "employee": {"name": "Asha Rao", "code": "E-1023"},
    "attendance": [{"check_in_time": "2024-05-17 09:00:00"}]})";

// Reads through a new repository object, so it reports what was really stored and not something
// the controller remembers.
std::optional<QString> storedToken()
{
    return await(StorageRepository().getToken());
}

} // namespace

class TestEmployeeBloc : public test::BackendTest {
    Q_OBJECT

private slots:
    void startsInitialAndLoggedOut()
    {
        // Const, and no request is made: the initial state has to come from construction alone.
        const EmployeeBloc bloc{*m_api};
        QVERIFY(std::holds_alternative<EmployeeInitial>(bloc.state()));
        QCOMPARE(bloc.stateMap().value(QStringLiteral("type")), QStringLiteral("EmployeeInitial"));
        QVERIFY(!bloc.isLoggedIn());
    }

    void loginLoadsTheEmployee()
    {
        storeDeviceCode();
        m_server->answer("POST", "/api/login", {200, loginAnswer});
        EmployeeBloc bloc{*m_api};
        // Attached before the call, so that a loading state emitted during login() itself is not
        // missed.
        QSignalSpy spy(&bloc, &EmployeeBloc::stateChanged);
        bloc.login(QStringLiteral("E-1023"), QStringLiteral("1234"));
        // Two signals are the loading state and the outcome; only after the second is the final
        // state ready to be read.
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::stateTypes(spy), (QStringList{"EmployeeLoading", "EmployeeLoaded"}));
        QVERIFY(bloc.isLoggedIn());
        // std::get throws if another state is held, so the order of types is checked first to give
        // a clearer failure.
        QCOMPARE(std::get<EmployeeLoaded>(bloc.state()).employee->name(), QStringLiteral("Asha Rao"));
        const QVariantMap shown = bloc.stateMap();
        QCOMPARE(shown.value(QStringLiteral("name")), QStringLiteral("Asha Rao"));
        QCOMPARE(shown.value(QStringLiteral("isCheckedIn")), true);
    }

    void failuresBecomeErrorMaps_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // The expected message is about registering and not about the empty 200 answer, so the
        // missing device code decides the outcome whatever the server would say.
        QTest::newRow("no device code")
            << false << true << 200 << QByteArray() << R"({"message":"Please register this device."})";
        // Extra fields such as attempts pass through too. The expected text keeps message ahead of
        // attempts, so the error must keep the order of the keys as received.
        QTest::newRow("the server's object, unchanged")
            << true << true << 401 << QByteArray(R"({"message":"Wrong PIN","attempts":2})")
            << R"({"message":"Wrong PIN","attempts":2})";
        // The body is valid JSON but no object, so it cannot serve as the error map; a message
        // built from the status takes its place.
        QTest::newRow("array body: described")
            << true << true << 500 << QByteArray("[1,2]")
            << R"({"message":"The server answered with status 500 and no details."})";
        // Status and body play no part in this row, as the client is pointed at an address that
        // refuses connections.
        QTest::newRow("unreachable: the connection failure")
            << true << false << 0 << QByteArray()
            << R"({"message":"Cannot reach the server. Check the network and try again."})";
    }
    void failuresBecomeErrorMaps()
    {
        QFETCH(bool, registered);
        QFETCH(bool, reachable);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        if (registered)
            storeDeviceCode();
        m_server->answer("POST", "/api/login", {status, body.toStdString()});
        const auto api =
            test::apiClientFor(reachable ? m_server->baseUrl() : test::FakeServer::refusingBaseUrl());
        EmployeeBloc bloc{*api};
        QSignalSpy spy(&bloc, &EmployeeBloc::stateChanged);
        bloc.login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::stateTypes(spy), (QStringList{"EmployeeLoading", "EmployeeError"}));
        // Compared as dumped text, so spacing, key order and number format count as well as the
        // values.
        QCOMPARE(QString::fromStdString(std::get<EmployeeError>(bloc.state()).error.dump()), error);
        QVERIFY(!bloc.isLoggedIn());
    }

    void markingAttendanceLogsOut()
    {
        storeDeviceCode();
        await(StorageRepository().setKey(QStringLiteral("token"), QStringLiteral("tok-1")));
        m_server->answer("POST", "/api/employee/mark-attendance", {200, R"({"message":"Checked in"})"});
        // Even a logout answered with 500 and HTML must neither turn the marked attendance into an
        // error nor keep the token.
        m_server->answer("POST", "/logout", {500, "<html>"});
        EmployeeBloc bloc{*m_api};
        QSignalSpy spy(&bloc, &EmployeeBloc::stateChanged);
        bloc.markAttendance();
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::stateTypes(spy), (QStringList{"MarkingAttendance", "AttendanceMarked"}));
        QCOMPARE(storedToken(), std::nullopt);
        // The marking and the logout that follows it, and no repeat of either.
        QCOMPARE(m_server->requests().size(), size_t(2));
    }

    void attendanceNotFoundSkipsTheLogout()
    {
        storeDeviceCode();
        await(StorageRepository().setKey(QStringLiteral("token"), QStringLiteral("tok-1")));
        // The status alone decides here: the body is not JSON, yet the error still reads "Employee
        // not found".
        m_server->answer("POST", "/api/employee/mark-attendance", {404, "not json"});
        EmployeeBloc bloc{*m_api};
        QSignalSpy spy(&bloc, &EmployeeBloc::stateChanged);
        bloc.markAttendance();
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::stateTypes(spy), (QStringList{"MarkingAttendance", "EmployeeError"}));
        // at(1) is the second signal and at(0) its argument, the state as a map.
        QCOMPARE(spy.at(1).at(0).toMap().value(QStringLiteral("message")),
                 QStringLiteral("Employee not found"));
        // A single request means that no logout was sent, and so the token must still be there for
        // another try.
        QCOMPARE(m_server->requests().size(), size_t(1));
        QCOMPARE(storedToken(), QStringLiteral("tok-1"));
    }

    void logoutOutcomes_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<bool>("tokenKept");
        QTest::newRow("answered") << true << QStringList{"EmployeeLoading", "EmployeeUnAuthenticated"}
                                  << false;
        // The session ends on the terminal all the same.
        QTest::newRow("unreachable") << false << QStringList{"EmployeeLoading", "EmployeeUnAuthenticated"}
                                     << false;
    }
    void logoutOutcomes()
    {
        QFETCH(bool, reachable);
        QFETCH(QStringList, types);
        QFETCH(bool, tokenKept);
        storeDeviceCode();
        // A token has to be stored beforehand, or finding none at the end would prove nothing.
        await(StorageRepository().setKey(QStringLiteral("token"), QStringLiteral("tok-1")));
        m_server->answer("POST", "/logout", {200, "{}"});
        const auto api =
            test::apiClientFor(reachable ? m_server->baseUrl() : test::FakeServer::refusingBaseUrl());
        EmployeeBloc bloc{*api};
        QSignalSpy spy(&bloc, &EmployeeBloc::stateChanged);
        bloc.logout();
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::stateTypes(spy), types);
        // Only presence is compared; both rows expect the token to be gone, reachable server or
        // not.
        QCOMPARE(storedToken().has_value(), tokenKept);
    }

    void equalStatesAreNotEmittedTwice()
    {
        storeDeviceCode();
        m_server->answer("POST", "/api/login", {401, R"({"message":"Wrong PIN"})"});
        EmployeeBloc bloc{*m_api};
        QSignalSpy spy(&bloc, &EmployeeBloc::stateChanged);

        // One after the other: a loading state stands between the two equal errors.
        bloc.login(QStringLiteral("E1"), QStringLiteral("1"));
        // The first login must be over before the second starts, or this would become the
        // overlapping case tested further down.
        QTRY_COMPARE(spy.count(), 2);
        bloc.login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(spy.count(), 4);
        QCOMPARE(test::stateTypes(spy),
                 (QStringList{"EmployeeLoading", "EmployeeError", "EmployeeLoading", "EmployeeError"}));

        // Overlapping: one loading state, then the second equal error is dropped.
        spy.clear();
        bloc.login(QStringLiteral("E1"), QStringLiteral("1"));
        bloc.login(QStringLiteral("E1"), QStringLiteral("1"));
        // The server's count is not cleared with the spy: two logins one after the other plus two
        // overlapping ones make four.
        QTRY_COMPARE(m_server->requests().size(), size_t(4));
        QTRY_COMPARE(spy.count(), 2);
        // The wait above returns as soon as two states are seen, so a surplus third one needs this
        // extra time to show itself.
        QTest::qWait(50);
        QCOMPARE(test::stateTypes(spy), (QStringList{"EmployeeLoading", "EmployeeError"}));
    }

    void anAnswerAfterTheControllerIsGoneIsDropped()
    {
        storeDeviceCode();
        // The answer is held back for 200 ms, which leaves time to destroy the controller while
        // the login is still waiting.
        m_server->answer("POST", "/api/login",
                         {200, loginAnswer, "application/json", std::chrono::milliseconds(200)});
        auto bloc = std::make_unique<EmployeeBloc>(*m_api);
        bloc->login(QStringLiteral("E1"), QStringLiteral("1"));
        // The request must have reached the server before the controller goes; otherwise the test
        // would not cover an answer that arrives late.
        QTRY_COMPARE(m_server->requests().size(), size_t(1));
        bloc.reset();
        // The login goes on to its end (the token is stored) without touching the controller.
        QTRY_COMPARE(storedToken(), QStringLiteral("tok-1"));
    }

    void overlappingLoginsEachLoadTheirRecord()
    {
        storeDeviceCode();
        // The same answer serves both logins, so equal field values are not enough to make two
        // loaded states count as equal.
        m_server->answer("POST", "/api/login", {200, loginAnswer});
        EmployeeBloc bloc{*m_api};
        QSignalSpy spy(&bloc, &EmployeeBloc::stateChanged);
        bloc.login(QStringLiteral("E1"), QStringLiteral("1"));
        bloc.login(QStringLiteral("E1"), QStringLiteral("1"));
        // Two records are two different objects, so both loaded states are emitted.
        QTRY_COMPARE(spy.count(), 3);
        QCOMPARE(test::stateTypes(spy), (QStringList{"EmployeeLoading", "EmployeeLoaded", "EmployeeLoaded"}));
    }
};

QTEST_GUILESS_MAIN(TestEmployeeBloc)
#include "tst_employee_bloc.moc"
