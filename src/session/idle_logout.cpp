/*
 * Runs two timers in turn: a single-shot one for the quiet stretch, then a one-second tick that
 * counts down to expired. While watching, input seen by the event filter stops the tick and starts
 * the quiet stretch again.
 */
#include "session/idle_logout.h"

#include <QEvent>

#include <algorithm>

using namespace std::chrono;

namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
        return true;
    default:
        return false;
    }
}

} // namespace

// The countdown is capped at the timeout's whole seconds. With 60 s and 10 s the quiet stretch
// lasts 50 s; with 5 s and 10 s it is 0 and the countdown begins at 5.
IdleLogout::IdleLogout(milliseconds timeout, seconds countdown, QObject *parent)
    : QObject(parent)
    , m_timeout(timeout)
    , m_countdown(std::min(countdown, duration_cast<seconds>(timeout)))
{
    // Nothing ticks while the person is active: one timer for the quiet stretch, and the
    // once-a-second tick only while the countdown shows.
    m_quiet.setSingleShot(true);
    m_quiet.setTimerType(Qt::CoarseTimer);
    connect(&m_quiet, &QTimer::timeout, this, [this] {
        setSecondsLeft(int(m_countdown.count()));
        m_countdownTick.start();
    });
    m_countdownTick.setInterval(seconds(1));
    connect(&m_countdownTick, &QTimer::timeout, this, &IdleLogout::tick);
}

void IdleLogout::setWatching(bool watching)
{
    m_watching = watching && m_timeout > milliseconds::zero();
    if (m_watching)
        restart();
    else {
        m_quiet.stop();
        m_countdownTick.stop();
        setSecondsLeft(0);
    }
}

bool IdleLogout::eventFilter(QObject *watched, QEvent *event)
{
    if (m_watching && isInput(event->type()))
        restart();
    return QObject::eventFilter(watched, event);
}

void IdleLogout::restart()
{
    m_countdownTick.stop();
    setSecondsLeft(0);
    m_quiet.start(m_timeout - m_countdown);
}

void IdleLogout::tick()
{
    // From 10, nine ticks show 9 down to 1 and the tenth expires.
    if (m_secondsLeft > 1) {
        setSecondsLeft(m_secondsLeft - 1);
        return;
    }
    // Stopping comes before the signal, so a slot that starts watching again is not undone here.
    setWatching(false);
    emit expired();
}

void IdleLogout::setSecondsLeft(int seconds)
{
    // Input restarts the wait often, so an unchanged value sends no signal.
    if (seconds == m_secondsLeft)
        return;
    m_secondsLeft = seconds;
    emit secondsLeftChanged();
}
