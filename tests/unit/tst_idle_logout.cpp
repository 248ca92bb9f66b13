/*
 * Checks the watch that ends an idle session: it counts down its last seconds, expires once, and
 * starts over on input. The cases run on real timers, so the QTRY macros wait for a state to
 * arrive, and fixed waits show that nothing further happens. Input reaches the object as an event
 * filter on a plain QObject that stands for the window.
 */
#include "session/idle_logout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

class TestIdleLogout : public QObject {
    Q_OBJECT

private slots:
    void countsDownItsLastSecondsThenExpires()
    {
        // The countdown covers the last 2 s of the 2500 ms, so for about the first 500 ms
        // secondsLeft() still reads 0.
        IdleLogout idle(2500ms, 2s);
        const QSignalSpy expired(&idle, &IdleLogout::expired);
        idle.setWatching(true);
        QCOMPARE(idle.secondsLeft(), 0);
        QTRY_COMPARE(idle.secondsLeft(), 2);
        QTRY_COMPARE(idle.secondsLeft(), 1);
        QTRY_COMPARE(expired.count(), 1);
        QCOMPARE(idle.secondsLeft(), 0);
        // Expiring ends the watch: nothing more until the next one starts.
        QTest::qWait(1200);
        QCOMPARE(expired.count(), 1);
    }

    void inputStartsTheWaitAgain_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("isInput");
        QTest::newRow("mouse move") << int(QEvent::MouseMove) << true;
        QTest::newRow("mouse press") << int(QEvent::MouseButtonPress) << true;
        QTest::newRow("key press") << int(QEvent::KeyPress) << true;
        QTest::newRow("touch") << int(QEvent::TouchBegin) << true;
        QTest::newRow("wheel") << int(QEvent::Wheel) << true;
        QTest::newRow("a repaint is no one") << int(QEvent::UpdateRequest) << false;
    }
    void inputStartsTheWaitAgain()
    {
        QFETCH(int, type);
        QFETCH(bool, isInput);
        IdleLogout idle(1500ms, 1s);
        QObject window;
        window.installEventFilter(&idle);
        idle.setWatching(true);
        // Waits until the countdown is showing. Before that secondsLeft() is 0 anyway, and a
        // restart could not be told from an ignored event.
        QTRY_COMPARE(idle.secondsLeft(), 1);
        // A plain QEvent that carries nothing but its type, so the filter has to decide by type()
        // and must not cast to QMouseEvent or QKeyEvent.
        QEvent event(static_cast<QEvent::Type>(type));
        QCoreApplication::sendEvent(&window, &event);
        QCOMPARE(idle.secondsLeft(), isInput ? 0 : 1);
    }

    void neverExpiresUnwatchedOrWithoutATimeout_data()
    {
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("stopped");
        // A zero timeout means no timeout at all, not one that runs out at once.
        QTest::newRow("zero: never") << 0 << false;
        QTest::newRow("watching stopped") << 300 << true;
    }
    void neverExpiresUnwatchedOrWithoutATimeout()
    {
        QFETCH(int, timeoutMs);
        QFETCH(bool, stopped);
        IdleLogout idle{std::chrono::milliseconds(timeoutMs)};
        const QSignalSpy expired(&idle, &IdleLogout::expired);
        const QSignalSpy shown(&idle, &IdleLogout::secondsLeftChanged);
        idle.setWatching(true);
        if (stopped)
            idle.setWatching(false);
        // Five times the 300 ms timeout of the stopped row, so a timer left running would have
        // fired by now.
        QTest::qWait(1500);
        QCOMPARE(expired.count(), 0);
        QCOMPARE(shown.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestIdleLogout)
#include "tst_idle_logout.moc"
