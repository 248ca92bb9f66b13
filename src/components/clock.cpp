/*
 * Keeps two lines of text in step with the time by a timer that each tick starts anew; now() is
 * the one source of time, for the ticks and static callers alike, so a fixed time reaches both.
 */
#include "components/clock.h"

#include "core/locale_format.h"

#include <optional>

namespace {

std::optional<QDateTime> &fixedTime()
{
    static std::optional<QDateTime> time;
    return time;
}

} // namespace

Clock::Clock(QObject *parent)
    : QObject(parent)
{
    // Single shots, each aimed at the next full second, so the seconds turn with the wall clock.
    m_nextSecond.setSingleShot(true);
    m_nextSecond.setTimerType(Qt::PreciseTimer);
    connect(&m_nextSecond, &QTimer::timeout, this, &Clock::tick);
    tick();
}

void Clock::tick()
{
    const QDateTime time = now();
    const QString date = localeFormat::clockDate(time);
    const QString clockTime = localeFormat::clockTime(time);
    if (date != m_dateText) {
        m_dateText = date;
        emit dateTextChanged();
    }
    if (clockTime != m_timeText) {
        m_timeText = clockTime;
        emit timeTextChanged();
    }
    // At 250 ms past the second this waits 750 ms; the wait stays within 1 to 1000 ms.
    m_nextSecond.start(1000 - time.time().msec());
}

void Clock::setFixedTime(QDateTime time)
{
    fixedTime() = std::move(time);
}

QDateTime Clock::now()
{
    return fixedTime().value_or(QDateTime::currentDateTime());
}
