/*
 * Checks that an IdleCursor blanks the pointer once its delay passes without movement, and brings
 * it back on mouse input or when it is destroyed. Three of the four cases move time by hand: they
 * advance m_now, which the cursor reads through clock(), then call hideIfIdle() themselves, so no
 * real time is spent waiting. The last one runs on the real clock and leaves the hiding to the
 * cursor's own timer. The blanking itself is read from the override cursor, which is state of the
 * whole application.
 */
#include "kiosk/idle_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;
using std::chrono::steady_clock;

namespace {

// Whether the application shows no pointer at all.
bool pointerHidden()
{
    // Null when no override is set, so the pointer is tested before its shape is read.
    const QCursor *cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::BlankCursor;
}

const QPointingDevice *touchScreen()
{
    // Static, because a QMouseEvent keeps only a pointer to its device; the device has to outlive
    // the events made with it.
    static const QPointingDevice device(
        QStringLiteral("touch screen"), 2, QInputDevice::DeviceType::TouchScreen,
        QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position, 10, 0);
    return &device;
}

std::unique_ptr<QEvent> eventOf(const QByteArray &kind)
{
    if (kind == "mouse move")
        return std::make_unique<QMouseEvent>(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                                             Qt::NoButton, Qt::NoModifier);
    if (kind == "mouse press")
        return std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Same type and position as the plain mouse move; only the device differs, so the filter has
    // to look at the device to tell them apart.
    if (kind == "mouse move made from a touch")
        return std::make_unique<QMouseEvent>(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                                             Qt::NoButton, Qt::NoModifier, touchScreen());
    if (kind == "key press")
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Any name not listed above ends up here. The "repaint" row relies on that, and a misspelt
    // kind would silently become a repaint too.
    return std::make_unique<QEvent>(QEvent::UpdateRequest);
}

} // namespace

class TestIdleCursor : public QObject {
    Q_OBJECT

    steady_clock::time_point m_now{};

    // The lambda captures this and not the time, so a later change to m_now is seen by a cursor
    // that already exists.
    [[nodiscard]] IdleCursor::Now clock()
    {
        return [this] { return m_now; };
    }

private slots:
    void hidesAfterTheDelayWithoutMovement()
    {
        IdleCursor cursor(3s, clock());
        QVERIFY(!cursor.hidden());

        // One millisecond short of the 3 s delay; the next step lands exactly on 3000 ms, which
        // already counts as idle.
        m_now += 2999ms;
        cursor.hideIfIdle();
        QVERIFY(!cursor.hidden());
        QVERIFY(!pointerHidden());

        m_now += 1ms;
        cursor.hideIfIdle();
        QVERIFY(cursor.hidden());
        QVERIFY(pointerHidden());
    }

    void movementShowsItAndStartsTheDelayAgain_data()
    {
        QTest::addColumn<QByteArray>("event");
        QTest::addColumn<bool>("shows");
        QTest::newRow("mouse move") << QByteArray("mouse move") << true;
        QTest::newRow("mouse press") << QByteArray("mouse press") << true;
        // A touch screen has no pointer to show.
        QTest::newRow("mouse move made from a touch") << QByteArray("mouse move made from a touch") << false;
        QTest::newRow("key press") << QByteArray("key press") << false;
        QTest::newRow("a repaint") << QByteArray("repaint") << false;
    }
    void movementShowsItAndStartsTheDelayAgain()
    {
        QFETCH(QByteArray, event);
        QFETCH(bool, shows);
        QObject window;
        IdleCursor cursor(3s, clock());
        window.installEventFilter(&cursor);
        m_now += 3s;
        cursor.hideIfIdle();
        QVERIFY(cursor.hidden());

        QCoreApplication::sendEvent(&window, eventOf(event).get());
        QCOMPARE(cursor.hidden(), !shows);
        QCOMPARE(pointerHidden(), !shows);

        // The delay counts from the movement.
        m_now += 2s;
        // In a row that shows the pointer, the event came at 3 s: at 5 s only 2 s have passed and
        // it stays visible, at 6 s the full delay is over and it hides again. In the other rows it
        // stays hidden throughout.
        cursor.hideIfIdle();
        QCOMPARE(cursor.hidden(), !shows);
        m_now += 1s;
        cursor.hideIfIdle();
        QVERIFY(cursor.hidden());
    }

    void goingShowsThePointerAgain()
    {
        {
            // The inner block ends the cursor's life while it is hiding the pointer. Its override
            // must go with it, or the blank pointer would carry over into the rest of the
            // application.
            IdleCursor cursor(1s, clock());
            m_now += 1s;
            cursor.hideIfIdle();
            QVERIFY(pointerHidden());
        }
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
    }

    void itsTimerHidesItOnTheRealClock()
    {
        // No hideIfIdle() call here. QTRY_VERIFY runs the event loop while it waits, which is what
        // lets the timer fire.
        const IdleCursor cursor(50ms);
        QTRY_VERIFY(cursor.hidden());
    }
};

QTEST_MAIN(TestIdleCursor)
#include "tst_idle_cursor.moc"
