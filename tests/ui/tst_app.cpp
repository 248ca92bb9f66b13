#include "app.h"

#include "store/storage_repository.h"

#include "support/app_window.h"
#include "support/await_task.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <filesystem>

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

    void loginScreenNeverShowsOverAnOpenSession()
    {
        const test::TempStore store;
        test::FakeServer server;
        test::await(StorageRepository().setKey(QStringLiteral("device_code"), QStringLiteral("dev-1")));
        server.answer("POST", "/api/login",
                      {200, R"({"access_token":"tok-1","employee":{"name":"Asha"},"attendance":[]})"});
        server.answer("POST", "/logout", {200, "{}"});
        test::AppWindow w(server.baseUrl());
        w.session().login(QStringLiteral("E1"), QStringLiteral("1"));
        QTRY_VERIFY(w.session().isLoggedIn());

        // As after a leave application: the requests page sits right on the login screen.
        w.router().go(QStringLiteral("leave-requests"));
        w.router().pop();
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QTRY_VERIFY(!w.session().isLoggedIn());
        QTRY_COMPARE(test::await(StorageRepository().getToken()), std::nullopt);
        const auto requests = server.requests();
        QVERIFY(std::any_of(requests.cbegin(), requests.cend(),
                            [](const auto &r) { return r.path == "/logout"; }));
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
