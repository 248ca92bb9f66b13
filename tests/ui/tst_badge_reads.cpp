#include "store/storage_repository.h"

#include "support/answers.h"
#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/log_in.h"
#include "support/received_requests.h"
#include "support/timed_keys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// A reader's pace, and a person's.
constexpr auto readerPace = 5ms;
constexpr auto personPace = 120ms;

const QString unreadable = QStringLiteral("This badge cannot be read here.");

bool hasFocus(const test::AppWindow &w, const QString &name)
{
    const QQuickItem *item = w.find(name);
    return item && item->hasActiveFocus();
}

} // namespace

class TestBadgeReads : public test::BackendTest {
    Q_OBJECT

    // The window with the readers' default gap; `pattern` picks the code out of a read.
    [[nodiscard]] std::unique_ptr<test::AppWindow>
    window(const QRegularExpression &pattern = BadgeInput::defaultPattern()) const
    {
        return std::make_unique<test::AppWindow>(m_server->baseUrl(), IdleLogout::defaultTimeout,
                                                 QStringList(), BadgeInput::defaultKeyGap, pattern);
    }

    // A reader's burst a while after the last key: `read`, then its Enter or Tab, each key a few
    // milliseconds after the one before.
    static void swipe(test::TimedKeys &keys, const QString &read, Qt::Key end = Qt::Key_Return)
    {
        keys.type(read.left(1), 1s);
        keys.type(read.mid(1), readerPace);
        keys.press(end, readerPace);
    }

private slots:
    void init()
    {
        BackendTest::init();
        storeDeviceCode();
    }

    // Wherever the focus is on the login page, a read fills the code field, leaves none of its
    // characters where they first landed, empties the PIN and puts the focus there; nothing is sent
    // and nothing is pressed. The PIN typed then at a person's pace logs the badge's holder in.
    void aReadFillsTheLoginPageWhereverTheFocusIs_data()
    {
        QTest::addColumn<QString>("focus"); ///< the item focused before the read; empty: none
        QTest::addColumn<QString>("typed"); ///< what a person typed there first
        QTest::addColumn<int>("end");
        QTest::newRow("in the PIN field, half a PIN typed") << "loginPinField"
                                                            << "98" << int(Qt::Key_Return);
        QTest::newRow("in the PIN field, ending in Tab") << "loginPinField"
                                                         << "" << int(Qt::Key_Tab);
        QTest::newRow("in the code field, another code half typed") << "loginCodeField"
                                                                    << "77" << int(Qt::Key_Return);
        QTest::newRow("in nothing") << ""
                                    << "" << int(Qt::Key_Return);
        QTest::newRow("on Device Info, which Enter would press") << "footerDeviceInfoButton"
                                                                 << "" << int(Qt::Key_Return);
        QTest::newRow("on Device Info, which Tab would leave") << "footerDeviceInfoButton"
                                                               << "" << int(Qt::Key_Tab);
    }
    void aReadFillsTheLoginPageWhereverTheFocusIs()
    {
        QFETCH(QString, focus);
        QFETCH(QString, typed);
        QFETCH(int, end);
        m_server->answer("POST", test::apiPath::login, {200, test::loginAnswer()});
        const auto w = window();
        test::TimedKeys keys(w->window());
        if (focus.isEmpty())
            w->window().contentItem()->forceActiveFocus();
        else
            w->find(focus)->forceActiveFocus();
        keys.type(typed, personPace);

        swipe(keys, QStringLiteral("E-1023"), Qt::Key(end));

        QCOMPARE(w->text(QStringLiteral("loginCodeField")), QStringLiteral("E-1023"));
        QCOMPARE(w->text(QStringLiteral("loginPinField")), QString());
        QVERIFY(hasFocus(*w, QStringLiteral("loginPinField")));
        QCOMPARE(w->router().location(), QStringLiteral("/"));
        QCOMPARE(w->session().status(), SessionController::Status::Initial);
        QVERIFY(w->app().toasts()->titles().isEmpty());

        keys.type(QStringLiteral("1234"), personPace);
        QCOMPARE(w->text(QStringLiteral("loginPinField")), QStringLiteral("1234"));
        QVERIFY(w->click(QStringLiteral("loginProceedButton")));
        QTRY_COMPARE(w->router().location(), QStringLiteral("/dashboard"));
        const QList<QJsonObject> bodies = loginBodies(*m_server);
        QCOMPARE(bodies.size(), 1);
        QCOMPARE(bodies.first().value(QStringLiteral("emp_code")).toString(), QStringLiteral("E-1023"));
        QCOMPARE(bodies.first().value(QStringLiteral("pin")).toString(), QStringLiteral("1234"));
    }

    // With the readers' gap in force, a person's keys do what they always did: a code typed, Enter
    // on to the PIN, the PIN typed, Enter submitting nothing, even where two keys come close.
    void aPersonsTypingIsUnchanged()
    {
        const auto w = window();
        test::TimedKeys keys(w->window());
        w->find(QStringLiteral("loginCodeField"))->forceActiveFocus();

        keys.type(QStringLiteral("E-1"), personPace);
        keys.type(QStringLiteral("02"), 15ms);
        keys.type(QStringLiteral("3"), personPace);
        keys.press(Qt::Key_Return, personPace);
        keys.type(QStringLiteral("1234"), personPace);
        keys.press(Qt::Key_Return, personPace);

        QCOMPARE(w->text(QStringLiteral("loginCodeField")), QStringLiteral("E-1023"));
        QCOMPARE(w->text(QStringLiteral("loginPinField")), QStringLiteral("1234"));
        QVERIFY(hasFocus(*w, QStringLiteral("loginPinField")));
        QCOMPARE(w->session().status(), SessionController::Status::Initial);
        QVERIFY(w->app().toasts()->titles().isEmpty());
    }

    // badge-pattern picks the code out of what the reader wraps it in; a read it does not match
    // shows a toast and changes nothing, not even the field its characters landed in.
    void thePatternPicksTheCodeOrRefusesTheRead_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("code"); ///< empty: refused
        QTest::newRow("the whole read, trimmed") << R"(\s*(.*?)\s*)"
                                                 << " 1001  "
                                                 << "1001";
        QTest::newRow("a magnetic stripe's sentinels") << R"(;(\d+)\?)"
                                                       << ";1001?"
                                                       << "1001";
        QTest::newRow("a stripe's first track") << R"(%B(\d+)\^.*)"
                                                << "%B1001^RAO/ASHA^"
                                                << "1001";
        QTest::newRow("a zero-padded number") << R"(0*(\d+))"
                                              << "0000001001"
                                              << "1001";
        QTest::newRow("a stripe that the pattern does not match") << R"(;(\d+)\?)"
                                                                  << "%B1001^"
                                                                  << "";
        QTest::newRow("a pattern that matches only part of the read") << R"((\d+))"
                                                                      << ";1001?"
                                                                      << "";
        QTest::newRow("an empty code") << R"(;(\d*)\?)"
                                       << ";?x"
                                       << "";
        QTest::newRow("blanks only") << R"(\s*(.*?)\s*)"
                                     << "   "
                                     << "";
    }
    void thePatternPicksTheCodeOrRefusesTheRead()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, read);
        QFETCH(QString, code);
        const auto w = window(QRegularExpression(pattern));
        test::TimedKeys keys(w->window());
        w->find(QStringLiteral("loginCodeField"))->forceActiveFocus();
        keys.type(QStringLiteral("E-7"), personPace);
        w->find(QStringLiteral("loginPinField"))->forceActiveFocus();
        keys.type(QStringLiteral("55"), personPace);

        swipe(keys, read);

        if (code.isEmpty()) {
            QCOMPARE(w->app().toasts()->titles(), QStringList{unreadable});
            QCOMPARE(w->text(QStringLiteral("loginCodeField")), QStringLiteral("E-7"));
            QCOMPARE(w->text(QStringLiteral("loginPinField")), QStringLiteral("55"));
            return;
        }
        QVERIFY(w->app().toasts()->titles().isEmpty());
        QCOMPARE(w->text(QStringLiteral("loginCodeField")), code);
        QCOMPARE(w->text(QStringLiteral("loginPinField")), QString());
    }

    // On an employee's page a read ends that session as Back does and hands the terminal to the
    // badge's holder: the logout sent, the store cleared, nothing of the last person on the screen,
    // the login page with the new code and the PIN focused.
    void aReadOnAnEmployeePageHandsTheTerminalOver_data()
    {
        QTest::addColumn<QString>("button"); ///< pressed on the dashboard first; empty: none
        QTest::addColumn<QString>("shown");  ///< an item of the page the read comes to
        QTest::addColumn<QStringList>("posts");
        const QStringList loggedOut{test::apiPath::login, test::apiPath::logout};
        QTest::newRow("the dashboard") << ""
                                       << "dashboardScreen" << loggedOut;
        QTest::newRow("the leave requests") << "leaveApplicationButton"
                                            << "leaveRequestsScreen" << loggedOut;
        QTest::newRow("the announcements") << "announcementsButton"
                                           << "announcementScreen" << loggedOut;
        // The mark ended the session already: nothing is left to end.
        QTest::newRow("the attendance confirmation")
            << "checkInButton"
            << "successMessagePanel"
            << QStringList{test::apiPath::login, test::apiPath::markAttendance, test::apiPath::logout};
    }
    void aReadOnAnEmployeePageHandsTheTerminalOver()
    {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QFETCH(QStringList, posts);
        m_server->answer("POST", test::apiPath::logout, {200, "{}"});
        m_server->answer("POST", test::apiPath::markAttendance, {200, R"({"message": "Checked in"})"});
        m_server->answer("GET", test::apiPath::leaveRequests, {200, test::leaveRequestsAnswer("Trip")});
        m_server->answer("GET", test::apiPath::announcements, {200, test::announcementsAnswer("Picnic")});
        const auto w = window();
        test::logIn(*w, *m_server);
        if (!button.isEmpty())
            QVERIFY(w->click(button));
        QTRY_VERIFY(w->shows(shown));
        w->settle();
        test::TimedKeys keys(w->window());

        swipe(keys, QStringLiteral("2002"));

        QCOMPARE(w->router().location(), QStringLiteral("/"));
        QCOMPARE(w->router().pages().size(), 1);
        QTRY_VERIFY(w->shows(QStringLiteral("loginForm")));
        w->settle();
        QCOMPARE(pathsOf(*m_server, "POST"), posts);
        QCOMPARE(test::await(StorageRepository().getToken()), std::nullopt);
        QCOMPARE(test::await(StorageRepository().getKey(QString::fromLatin1(StorageKeys::employee))),
                 std::nullopt);
        QCOMPARE(w->session().employeeName(), QString());
        QVERIFY(!w->shows(shown));
        QVERIFY(!w->shows(QStringLiteral("employeeName")));
        QCOMPARE(w->text(QStringLiteral("loginCodeField")), QStringLiteral("2002"));
        QCOMPARE(w->text(QStringLiteral("loginPinField")), QString());
        QVERIFY(hasFocus(*w, QStringLiteral("loginPinField")));
        QVERIFY(w->app().toasts()->titles().isEmpty());
    }

    // A read while the last session's list is still on its way: its late answer reaches no one.
    void aLateAnswerOfTheLastSessionIsDropped_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<std::string>("path");
        QTest::newRow("leave requests")
            << "leaveApplicationButton" << std::string(test::apiPath::leaveRequests);
        QTest::newRow("announcements") << "announcementsButton" << std::string(test::apiPath::announcements);
    }
    void aLateAnswerOfTheLastSessionIsDropped()
    {
        QFETCH(QString, button);
        QFETCH(std::string, path);
        m_server->answer("POST", test::apiPath::logout, {200, "{}"});
        const std::string answer = path == test::apiPath::leaveRequests ? test::leaveRequestsAnswer("Trip")
                                                                        : test::announcementsAnswer("Picnic");
        m_server->answer("GET", path, {200, answer, "application/json", 400ms});
        const auto w = window();
        test::logIn(*w, *m_server);
        QVERIFY(w->click(button));
        QTRY_COMPARE(pathsOf(*m_server, "GET").count(QString::fromStdString(path)), 1);
        test::TimedKeys keys(w->window());

        swipe(keys, QStringLiteral("2002"));
        QTRY_VERIFY(w->shows(QStringLiteral("loginForm")));
        // Past the answer's arrival.
        QTest::qWait(600);

        QCOMPARE(w->app().leave()->status(), LeaveController::Status::Initial);
        QCOMPARE(w->app().announcements()->status(), AnnouncementsController::Status::Initial);
        QCOMPARE(w->router().location(), QStringLiteral("/"));
        QCOMPARE(w->text(QStringLiteral("loginCodeField")), QStringLiteral("2002"));
    }

    // A read while someone's login is under way changes nothing: that person's session opens, and
    // the login page beneath it keeps no other code.
    void aReadWhileALoginIsUnderWayIsDropped()
    {
        m_server->answer("POST", test::apiPath::login, {200, test::loginAnswer(), "application/json", 400ms});
        const auto w = window();
        QVERIFY(w->type(QStringLiteral("loginCodeField"), QStringLiteral("1023")));
        QVERIFY(w->type(QStringLiteral("loginPinField"), QStringLiteral("1234")));
        QVERIFY(w->click(QStringLiteral("loginProceedButton")));
        QTRY_VERIFY(w->shows(QStringLiteral("loginWaiting")));
        test::TimedKeys keys(w->window());

        swipe(keys, QStringLiteral("2002"));

        QTRY_COMPARE(w->router().location(), QStringLiteral("/dashboard"));
        QVERIFY(w->session().isLoggedIn());
        QCOMPARE(pathsOf(*m_server, "POST"), QStringList{test::apiPath::login});
        w->router().pop();
        QTRY_VERIFY(w->shows(QStringLiteral("loginForm")));
        QCOMPARE(w->text(QStringLiteral("loginCodeField")), QString());
    }

    // Over the Device Info page, which covers the login page, a read shows the login page with the
    // code.
    void aReadOverDeviceInfoShowsTheLoginPage()
    {
        m_server->answer("GET", test::apiPath::deviceInfo, {200, R"({"message": "Front desk"})"});
        const auto w = window();
        QVERIFY(w->click(QStringLiteral("footerDeviceInfoButton")));
        QTRY_VERIFY(w->shows(QStringLiteral("deviceRegistrationStatus")));
        w->settle();
        test::TimedKeys keys(w->window());

        swipe(keys, QStringLiteral("1001"), Qt::Key_Tab);

        QCOMPARE(w->router().location(), QStringLiteral("/"));
        QTRY_VERIFY(w->shows(QStringLiteral("loginForm")));
        w->settle();
        QCOMPARE(w->text(QStringLiteral("loginCodeField")), QStringLiteral("1001"));
        QVERIFY(hasFocus(*w, QStringLiteral("loginPinField")));
    }

    // badge-key-gap 0: a reader's burst is typing like any other.
    void noReaderWhenTheGapIsZero()
    {
        test::AppWindow w(m_server->baseUrl(), IdleLogout::defaultTimeout, QStringList(), 0ms);
        test::TimedKeys keys(w.window());
        w.find(QStringLiteral("loginPinField"))->forceActiveFocus();

        swipe(keys, QStringLiteral("2002"));

        QCOMPARE(w.text(QStringLiteral("loginCodeField")), QString());
        QCOMPARE(w.text(QStringLiteral("loginPinField")), QStringLiteral("2002"));
    }
};

QTEST_MAIN(TestBadgeReads)
#include "tst_badge_reads.moc"
