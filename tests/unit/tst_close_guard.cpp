#include "kiosk/close_guard.h"

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>

class TestCloseGuard : public QObject {
    Q_OBJECT

private slots:
    void aCloseFromTheKeyboardOrTheWindowManagerIsRefused()
    {
        QWindow window;
        CloseGuard guard;
        window.installEventFilter(&guard);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // What Alt+F4 and a window manager's close button come to: a close event from the platform.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
    }

    // Last: the application quits here, and Qt runs no event loop after that.
    void theEndOfTheSessionClosesTheWindowAndQuits()
    {
        QWindow window;
        CloseGuard guard;
        window.installEventFilter(&guard);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTimer::singleShot(0, &guard, &CloseGuard::endSession);
        QCOMPARE(QGuiApplication::exec(), 0);
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TestCloseGuard)
#include "tst_close_guard.moc"
