#include "components/clock.h"
#include "store/storage_repository.h"

#include "support/answers.h"
#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/received_requests.h"
#include "support/temp_store.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

#include <memory>
#include <string>

using test::await;

namespace {

// The shared employee, not checked in today; read when asked for, since the fixtures' resource may
// not be registered yet while statics are made.
std::string notCheckedIn()
{
    return test::loginAnswer();
}

} // namespace

class TestDashboardScreen : public test::BackendTest {
    Q_OBJECT

    // Logs in through the login screen and waits for the dashboard.
    void logIn(test::AppWindow &w, const std::string &answer)
    {
        m_server->answer("POST", test::apiPath::login, {200, answer});
        QVERIFY(w.type(QStringLiteral("loginCodeField"), QStringLiteral("1023")));
        QVERIFY(w.type(QStringLiteral("loginPinField"), QStringLiteral("1234")));
        QVERIFY(w.click(QStringLiteral("loginProceedButton")));
        QTRY_VERIFY(w.shows(QStringLiteral("checkInButton")));
        QCOMPARE(w.router().location(), QStringLiteral("/dashboard"));
        w.settle();
    }

    // Every dashboard screen the window holds, shown or not.
    static QList<QQuickItem *> dashboards(test::AppWindow &w)
    {
        return w.window().findChildren<QQuickItem *>(QStringLiteral("dashboardScreen"));
    }

    static bool enabled(test::AppWindow &w, const QString &name)
    {
        QQuickItem *item = w.find(name);
        return item && item->isEnabled();
    }

private slots:
    void init()
    {
        BackendTest::init();
        storeDeviceCode();
    }

    void showsTheEmployeeWithOneEnabledAttendanceButton_data()
    {
        QTest::addColumn<QByteArray>("designation");
        QTest::addColumn<QByteArray>("attendance");
        QTest::addColumn<QString>("codeLine");
        QTest::addColumn<bool>("checkedIn");
        QTest::addColumn<QString>("today"); // the attendance line; empty: none shows
        QTest::newRow("no attendance entries")
            << QByteArray(R"("Clerk")") << QByteArray("[]") << "1023 - Clerk" << false << "";
        QTest::newRow("an open entry")
            << QByteArray(R"("Clerk")") << QByteArray(R"([{"check_in_time": "2024-05-17 09:00:00"}])")
            << "1023 - Clerk" << true << "Checked in at 09:00 AM · 9 h 2 min";
        QTest::newRow("a closed entry")
            << QByteArray(R"("Clerk")")
            << QByteArray(
                   R"([{"check_in_time": "2024-05-17 09:00:00", "check_out_time": "2024-05-17 17:00:00"}])")
            << "1023 - Clerk" << false << "Checked out at 05:00 PM";
        QTest::newRow("yesterday's closed entry")
            << QByteArray(R"("Clerk")")
            << QByteArray(
                   R"([{"check_in_time": "2024-05-16 09:00:00", "check_out_time": "2024-05-16 17:00:00"}])")
            << "1023 - Clerk" << false << "";
        QTest::newRow("no designation") << QByteArray("null") << QByteArray("[]") << "1023 - " << false << "";
    }
    void showsTheEmployeeWithOneEnabledAttendanceButton()
    {
        QFETCH(QByteArray, designation);
        QFETCH(QByteArray, attendance);
        QFETCH(QString, codeLine);
        QFETCH(bool, checkedIn);
        QFETCH(QString, today);
        Clock::setFixedTime(QDateTime(QDate(2024, 5, 17), QTime(18, 2)));
        test::AppWindow w(m_server->baseUrl());
        logIn(w, test::loginAnswer(test::employeeRecord("Asha Rao", nlohmann::json::parse(designation)),
                                   nlohmann::json::parse(attendance)));

        QCOMPARE(w.text(QStringLiteral("employeeName")), QStringLiteral("Asha Rao"));
        QCOMPARE(w.text(QStringLiteral("employeeCodeLine")), codeLine);
        QCOMPARE(w.shows(QStringLiteral("todayAttendance")), !today.isEmpty());
        if (!today.isEmpty()) {
            QCOMPARE(w.text(QStringLiteral("todayAttendance")), today);
            // Read out as it shows.
            QCOMPARE(QAccessible::queryAccessibleInterface(w.find(QStringLiteral("todayAttendance")))
                         ->text(QAccessible::Name),
                     today);
        }
        QVERIFY(w.shows(QStringLiteral("clockTime")));
        QCOMPARE(w.text(QStringLiteral("checkInButton")), QStringLiteral("Check In"));
        QCOMPARE(w.text(QStringLiteral("checkOutButton")), QStringLiteral("Check Out"));
        QCOMPARE(enabled(w, QStringLiteral("checkInButton")), !checkedIn);
        QCOMPARE(enabled(w, QStringLiteral("checkOutButton")), checkedIn);
        QCOMPARE(w.text(QStringLiteral("announcementsButton")), QStringLiteral("Announcements"));
        QCOMPARE(w.text(QStringLiteral("leaveApplicationButton")), QStringLiteral("Leave Application"));
        QCOMPARE(w.text(QStringLiteral("dashboardBackButton")), QStringLiteral("Back"));
        QVERIFY(w.shows(QStringLiteral("footerDeviceInfoButton")));

        // Assistive technology hears which one is available.
        const auto accessible = [&w](const QString &name) {
            return QAccessible::queryAccessibleInterface(w.find(name));
        };
        QCOMPARE(accessible(QStringLiteral("checkInButton"))->state().disabled, checkedIn);
        QCOMPARE(accessible(QStringLiteral("checkOutButton"))->state().disabled, !checkedIn);

        // The disabled one does nothing, clicked or pressed through its accessible action.
        const QString disabledButton =
            checkedIn ? QStringLiteral("checkInButton") : QStringLiteral("checkOutButton");
        QVERIFY(w.click(disabledButton));
        accessible(disabledButton)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(w.session().status(), SessionController::Status::LoggedIn);
        QVERIFY(pathsOf(*m_server, "POST") == QStringList{QString::fromLatin1(test::apiPath::login)});
    }

    void theDashboardIsMadeWhileTheLoginIsAnswered_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("accepted: the screen made ahead shows")
            << 200 << QByteArray::fromStdString(notCheckedIn());
        QTest::newRow("refused: the screen made ahead goes")
            << 401 << QByteArray(R"({"message":"Invalid credentials"})");
    }
    void theDashboardIsMadeWhileTheLoginIsAnswered()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        m_server->answer("POST", test::apiPath::login,
                         {status, body.toStdString(), "application/json", std::chrono::milliseconds(500)});
        test::AppWindow w(m_server->baseUrl());
        QVERIFY(w.type(QStringLiteral("loginCodeField"), QStringLiteral("1023")));
        QVERIFY(w.type(QStringLiteral("loginPinField"), QStringLiteral("1234")));
        QVERIFY(w.click(QStringLiteral("loginProceedButton")));

        // Made, hidden, once the login screen shows that it waits.
        QVERIFY(w.shows(QStringLiteral("loginWaiting")));
        QTRY_COMPARE(dashboards(w).size(), 1);
        const QPointer<QQuickItem> madeAhead = dashboards(w).constFirst();
        QVERIFY(!test::reallyVisible(madeAhead));
        QCOMPARE(w.session().status(), SessionController::Status::Loading);

        if (status == 200) {
            QTRY_VERIFY(w.shows(QStringLiteral("checkInButton")));
            QCOMPARE(w.find(QStringLiteral("dashboardScreen")), madeAhead.data());
            QCOMPARE(w.text(QStringLiteral("employeeName")), QStringLiteral("Asha Rao"));
        } else {
            QTRY_VERIFY(madeAhead.isNull());
            QCOMPARE(w.router().location(), QStringLiteral("/"));
        }
        QCOMPARE(dashboards(w).size(), status == 200 ? 1 : 0);
    }

    void markingAttendanceEndsTheVisit()
    {
        // Answered a little late, so that the waiting view can be seen.
        m_server->answer(
            "POST", test::apiPath::markAttendance,
            {200, R"({"message": "Checked in"})", "application/json", std::chrono::milliseconds(300)});
        m_server->answer("POST", test::apiPath::logout, {200, "{}"});
        test::AppWindow w(m_server->baseUrl());
        logIn(w, notCheckedIn());

        QVERIFY(w.click(QStringLiteral("checkInButton")));
        QCOMPARE(w.text(QStringLiteral("waitingIndicatorText")), QStringLiteral("Marking attendance..."));

        QTRY_COMPARE(w.text(QStringLiteral("successMessageText")),
                     QStringLiteral("Attendance marked successfully."));
        QCOMPARE(await(StorageRepository().getToken()), std::nullopt);
        QCOMPARE(pathsOf(*m_server, "POST"),
                 (QStringList{test::apiPath::login, test::apiPath::markAttendance, test::apiPath::logout}));
        QVERIFY(w.app().toasts()->titles().isEmpty());
        QCOMPARE(w.router().location(), QStringLiteral("/dashboard"));

        QVERIFY(w.click(QStringLiteral("goHomeButton")));
        QTRY_VERIFY(w.shows(QStringLiteral("loginForm")));
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QCOMPARE(w.text(QStringLiteral("loginCodeField")), QString());
    }

    void failedMarkShowsOnTheDashboardAndAsAToast_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("employee not found") << 404 << QByteArray("not json") << "Employee not found";
        QTest::newRow("the server's message")
            << 500 << QByteArray(R"({"message": "Server busy"})") << "Server busy";
    }
    void failedMarkShowsOnTheDashboardAndAsAToast()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        m_server->answer("POST", test::apiPath::markAttendance, {status, body.toStdString()});
        test::AppWindow w(m_server->baseUrl());
        logIn(w, notCheckedIn());

        QVERIFY(w.click(QStringLiteral("checkInButton")));

        QTRY_COMPARE(w.text(QStringLiteral("errorMessageText")), message);
        QTRY_COMPARE(w.app().toasts()->titles(), QStringList{message});
        QCOMPARE(w.router().location(), QStringLiteral("/dashboard"));
        QVERIFY(!pathsOf(*m_server, "POST").contains(QString::fromLatin1(test::apiPath::logout)));

        // Nobody is logged in any more: home is the login screen.
        QVERIFY(w.click(QStringLiteral("goHomeButton")));
        QTRY_VERIFY(w.shows(QStringLiteral("loginForm")));
        QCOMPARE(w.router().location(), QStringLiteral("/"));
    }

    void backReturnsToTheLoginScreenAtOnce_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("logout answered, whatever the status") << true << QStringList();
        // The session ends on the terminal all the same, and the person hears that the server did not.
        QTest::newRow("server gone: the session ends all the same, with a toast")
            << false
            << QStringList{QStringLiteral("Cannot reach the server. Check the network and try again.")};
    }
    void backReturnsToTheLoginScreenAtOnce()
    {
        QFETCH(bool, reachable);
        QFETCH(QStringList, toasts);
        test::AppWindow w(m_server->baseUrl());
        logIn(w, notCheckedIn());
        if (!reachable)
            m_server.reset();

        QVERIFY(w.click(QStringLiteral("dashboardBackButton")));

        // Popped before the logout has been answered; the login screen shows it running.
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QCOMPARE(w.router().pages().size(), 1);
        QTRY_VERIFY(w.shows(QStringLiteral("loginScreen")));
        QTRY_VERIFY(w.shows(QStringLiteral("loginForm")));
        QTRY_COMPARE(w.app().toasts()->titles(), toasts);
        QCOMPARE(await(StorageRepository().getToken()), std::nullopt);
        QCOMPARE(w.text(QStringLiteral("loginCodeField")), QString());
    }

    void announcementsAndLeaveOpenAboveTheDashboard_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("location");
        QTest::newRow("announcements") << "announcementsButton"
                                       << "/announcements";
        QTest::newRow("leave application") << "leaveApplicationButton"
                                           << "/leave-requests";
    }
    void announcementsAndLeaveOpenAboveTheDashboard()
    {
        QFETCH(QString, button);
        QFETCH(QString, location);
        test::AppWindow w(m_server->baseUrl());
        logIn(w, notCheckedIn());

        QVERIFY(w.click(button));

        QCOMPARE(w.router().location(), location);
        QCOMPARE(w.router().pages().size(), 3);
        QTRY_VERIFY(!w.shows(QStringLiteral("dashboardScreen")));

        w.router().pop();
        w.settle();
        QTRY_VERIFY(w.shows(QStringLiteral("checkInButton")));
        QCOMPARE(w.text(QStringLiteral("employeeName")), QStringLiteral("Asha Rao"));
        QVERIFY(enabled(w, QStringLiteral("checkInButton")));
    }

    void redrawsEveryStateOfTheSession()
    {
        // A logout started elsewhere (here: the controller directly) shows on the dashboard too.
        m_server->answer("POST", test::apiPath::logout, {200, "{}"});
        test::AppWindow w(m_server->baseUrl());
        logIn(w, notCheckedIn());

        w.session().logout();
        QCOMPARE(w.text(QStringLiteral("waitingIndicatorText")), QStringLiteral("Loading your details..."));
        QTRY_COMPARE(w.text(QStringLiteral("errorMessageText")),
                     QStringLiteral("You are not authorized. Please login."));
        QVERIFY(w.shows(QStringLiteral("goHomeButton")));
    }
};

QTEST_MAIN(TestDashboardScreen)
#include "tst_dashboard_screen.moc"
