#include "app.h"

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
        const MyApp root(server.baseUrl());

        const auto roots = const_cast<MyApp &>(root).engine().rootObjects();
        QCOMPARE(roots.size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(roots.first());
        QVERIFY(window);
        QCOMPARE(window->title(), QStringLiteral("Pellum"));
        QTRY_VERIFY(window->isExposed());
        QCOMPARE(QQuickStyle::name(), QStringLiteral("Material"));
        QCOMPARE(window->color(), QColor(0xFA, 0xFA, 0xEE));

        QTest::qWait(100);
        QVERIFY(server.requests().empty());
        QVERIFY(!std::filesystem::exists(store.folder()));
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
