#include "app/app.h"

#include "core/json.h"
#include "store/storage_repository.h"

#include "support/app_window.h"
#include "support/await_task.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

using namespace std::chrono_literals;

// An answer that lists one leave request or one announcement named `text`.
QByteArray listAnswer(Router::Route route, const QString &text)
{
    const std::string name = text.toStdString();
    const Json answer =
        route == Router::Route::LeaveRequests
            ? Json{{"leave_requests",
                    {{"data", {{{"from_date", "2024-03-07"}, {"remark", name}, {"status", "pending"}}}}}}}
            : Json{
                  {"announcements", {{{"title", name}, {"description", "d"}, {"updated_at", "2024-03-07"}}}}};
    return QByteArray::fromStdString(answer.dump());
}

// The texts the page of `route` would show: the remarks or the titles of the controller's list.
QStringList shownTexts(test::AppWindow &w, Router::Route route)
{
    const bool leave = route == Router::Route::LeaveRequests;
    const QAbstractItemModel &list = leave ? static_cast<QAbstractItemModel &>(*w.app().leave()->requests())
                                           : *w.app().announcements()->announcements();
    const int role = list.roleNames().key(leave ? "remark" : "title");
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.index(row, 0).data(role).toString();
    return texts;
}

// A registered terminal whose server lets anyone log in and out.
void registerAndAnswerSessions(test::FakeServer &server)
{
    test::await(StorageRepository().setKey(QStringLiteral("device_code"), QStringLiteral("dev-1")));
    server.answer("POST", "/api/login",
                  {200, R"({"access_token":"tok-1","employee":{"name":"Asha"},"attendance":[]})"});
    server.answer("POST", "/logout", {200, "{}"});
}

int requestsTo(const test::FakeServer &server, const std::string &path)
{
    const auto requests = server.requests();
    return int(
        std::count_if(requests.cbegin(), requests.cend(), [&](const auto &r) { return r.path == path; }));
}

} // namespace

class TestApp : public QObject {
    Q_OBJECT

private slots:
    void startsToTheLightWindowWithoutTouchingStoreOrServer()
    {
        // A dark system preference must not reach the application.
        qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Dark");
        const test::TempStore store;
        const test::FakeServer server;
        const App root(server.baseUrl());

        const auto roots = const_cast<App &>(root).engine().rootObjects();
        QCOMPARE(roots.size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(roots.first());
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Pellum"));
        QTRY_VERIFY(window->isExposed());
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Material"));
        QCOMPARE(window->color(), QColor(0xFA, 0xFA, 0xEE));

        QTest::qWait(100);
        // Only the logo view reads the store, and without a device code nothing is sent or written.
        QVERIFY(server.requests().empty());
        QVERIFY(!std::filesystem::exists(store.folder() / "pellum_store.dat"));
    }

    void showsADesktopWindowOrAKiosk_data()
    {
        QTest::addColumn<App::WindowMode>("mode");
        QTest::addColumn<QWindow::Visibility>("visibility");
        QTest::addColumn<bool>("frameless");
        QTest::newRow("desktop") << App::WindowMode::Windowed << QWindow::Windowed << false;
        QTest::newRow("kiosk") << App::WindowMode::Kiosk << QWindow::FullScreen << true;
    }
    void showsADesktopWindowOrAKiosk()
    {
        QFETCH(App::WindowMode, mode);
        QFETCH(QWindow::Visibility, visibility);
        QFETCH(bool, frameless);
        const test::TempStore store;
        const test::FakeServer server;
        App root(server.baseUrl(), IdleLogout::defaultTimeout, mode);

        auto *window = qobject_cast<QQuickWindow *>(root.engine().rootObjects().constFirst());
        QVERIFY(window);
        QTRY_VERIFY(window->isExposed());
        QCOMPARE(window->visibility(), visibility);
        QCOMPARE(window->flags().testFlag(Qt::FramelessWindowHint), frameless);
        QCOMPARE(root.kiosk(), frameless);
        if (mode == App::WindowMode::Kiosk)
            QCOMPARE(window->geometry(), window->screen()->geometry());
        // The pointer shows until it has been still for a while.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        // A close from the keyboard or the window manager ends a desktop's window, never a kiosk's.
        QCOMPARE(window->close(), !frameless);
        QCOMPARE(window->isVisible(), frameless);
    }

    void loginScreenNeverShowsOverAnOpenSession_data()
    {
        QTest::addColumn<bool>("byLogoutRoute");
        QTest::addColumn<QString>("location");
        // As after a leave application: the requests page sits right on the login screen.
        QTest::newRow("a pop uncovers it") << false << QStringLiteral("/");
        QTest::newRow("the logout route shows it") << true << QStringLiteral("/logout");
    }
    void loginScreenNeverShowsOverAnOpenSession()
    {
        QFETCH(bool, byLogoutRoute);
        QFETCH(QString, location);
        const test::TempStore store;
        test::FakeServer server;
        registerAndAnswerSessions(server);
        test::AppWindow w(server.baseUrl());
        w.session().login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_VERIFY(w.session().isLoggedIn());

        if (byLogoutRoute) {
            w.router().go(Router::Route::Logout);
        } else {
            w.router().go(Router::Route::LeaveRequests);
            w.router().pop();
        }
        QCOMPARE(w.router().location(), location);
        QTRY_VERIFY(!w.session().isLoggedIn());
        QTRY_COMPARE(test::await(StorageRepository().getToken()), std::nullopt);
        const auto requests = server.requests();
        QVERIFY(std::any_of(requests.cbegin(), requests.cend(),
                            [](const auto &r) { return r.path == "/logout"; }));
    }

    void anUnattendedSessionEnds()
    {
        const test::TempStore store;
        test::FakeServer server;
        registerAndAnswerSessions(server);
        test::AppWindow w(server.baseUrl(), 3s);
        // The login page itself waits for ever.
        QTest::qWait(3500);
        QVERIFY(!w.shows(QStringLiteral("idleCountdown")));

        w.session().login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(w.router().location(), QStringLiteral("/dashboard"));
        w.router().push(Router::Route::Announcements);
        QTRY_VERIFY(w.shows(QStringLiteral("idleCountdown")));
        QCOMPARE(w.text(QStringLiteral("idleCountdownText")),
                 QStringLiteral("Logging out in 3 s. Touch the screen to stay."));
        QTRY_COMPARE(w.text(QStringLiteral("idleCountdownText")),
                     QStringLiteral("Logging out in 2 s. Touch the screen to stay."));
        // Any input starts the wait again (a wait this short counts down from its start).
        QTest::mouseMove(&w.window(), QPoint(10, 10));
        QTRY_COMPARE(w.text(QStringLiteral("idleCountdownText")),
                     QStringLiteral("Logging out in 3 s. Touch the screen to stay."));

        QTRY_COMPARE_WITH_TIMEOUT(w.router().location(), QStringLiteral("/"), 4000);
        QVERIFY(!w.session().isLoggedIn());
        QVERIFY(!w.shows(QStringLiteral("idleCountdown")));
        QTRY_COMPARE(requestsTo(server, "/logout"), 1);
        QTRY_COMPARE(test::await(StorageRepository().getToken()), std::nullopt);
    }

    void aLateAnswerNeverReachesTheNextSession_data()
    {
        QTest::addColumn<Router::Route>("route");
        QTest::addColumn<QString>("path");
        QTest::newRow("leave requests") << Router::Route::LeaveRequests << "/api/employee/leave-requests";
        QTest::newRow("announcements") << Router::Route::Announcements << "/api/announcements";
    }
    void aLateAnswerNeverReachesTheNextSession()
    {
        QFETCH(Router::Route, route);
        QFETCH(QString, path);
        const std::string listPath = path.toStdString();
        const test::TempStore store;
        test::FakeServer server;
        registerAndAnswerSessions(server);
        test::AppWindow w(server.baseUrl());

        // The first employee opens the list, whose answer is held, and leaves.
        server.answer("GET", listPath,
                      {200, listAnswer(route, "Asha's").toStdString(), "application/json", 600ms});
        w.session().login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_COMPARE(w.router().location(), QStringLiteral("/dashboard"));
        w.router().push(route);
        QTRY_COMPARE(requestsTo(server, listPath), 1);
        // As "Back": the session ends, and the login page shows.
        w.session().logout();
        w.router().pop();
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QTRY_COMPARE(w.session().status(), SessionController::Status::LoggedOut);

        // The next one opens the same list; the first answer arrives while theirs is still held.
        server.answer("GET", listPath,
                      {200, listAnswer(route, "Ben's").toStdString(), "application/json", 1500ms});
        w.session().login(QStringLiteral("E2"), QStringLiteral("2"));
        QTRY_COMPARE(w.router().location(), QStringLiteral("/dashboard"));
        w.router().push(route);
        QTRY_COMPARE(requestsTo(server, listPath), 2);
        QTest::qWait(900);
        QCOMPARE(shownTexts(w, route), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(shownTexts(w, route), QStringList{"Ben's"}, 3000);
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
