#include "session/today_attendance.h"

#include "components/clock.h"
#include "core/locale_format.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>

namespace {

// The time with its seconds dropped, as the line and the clock show it.
QDateTime toTheMinute(QDateTime time)
{
    const QTime shown = time.time();
    time.setTime(QTime(shown.hour(), shown.minute()));
    return time;
}

// "3 h 12 min", "12 min" between the minutes shown, so that it matches the clock read beside it; a
// check-in ahead of the terminal's clock counts as just now.
QString elapsed(const QDateTime &from, const QDateTime &to)
{
    const qint64 minutes = std::max<qint64>(0, toTheMinute(from).secsTo(toTheMinute(to)) / 60);
    if (minutes < 60)
        return QCoreApplication::translate("TodayAttendance", "%1 min").arg(localeFormat::number(minutes));
    return QCoreApplication::translate("TodayAttendance", "%1 h %2 min")
        .arg(localeFormat::number(minutes / 60), localeFormat::number(minutes % 60));
}

void keepLatest(std::optional<QDateTime> &latest, const QDateTime &candidate)
{
    if (!latest || candidate > *latest)
        latest = candidate;
}

} // namespace

TodayAttendance::TodayAttendance(QObject *parent)
    : QObject(parent)
{
    m_nextMinute.setSingleShot(true);
    connect(&m_nextMinute, &QTimer::timeout, this, &TodayAttendance::refresh);
}

QString TodayAttendance::describe(const QList<Attendance> &entries, const QDateTime &now)
{
    const QDate today = now.toLocalTime().date();
    std::optional<QDateTime> openSince;
    std::optional<QDateTime> lastCheckOut;
    for (const Attendance &entry : entries) {
        if (entry.checkInTime() && !entry.checkOutTime())
            keepLatest(openSince, entry.checkInTime()->toLocalTime());
        else if (entry.checkOutTime() && entry.checkOutTime()->toLocalTime().date() == today)
            keepLatest(lastCheckOut, entry.checkOutTime()->toLocalTime());
    }
    if (openSince) {
        const QString at = localeFormat::timeOfDay(*openSince);
        const QString since = elapsed(*openSince, now);
        if (openSince->date() == today)
            return tr("Checked in at %1 · %2").arg(at, since);
        if (openSince->date() == today.addDays(-1))
            return tr("Checked in yesterday at %1 · %2").arg(at, since);
        return tr("Checked in on %1 at %2 · %3")
            .arg(localeFormat::weekdayAndDate(openSince->date()), at, since);
    }
    if (lastCheckOut)
        return tr("Checked out at %1").arg(localeFormat::timeOfDay(*lastCheckOut));
    return {};
}

void TodayAttendance::setEntries(QList<Attendance> entries)
{
    m_entries = std::move(entries);
    refresh();
}

void TodayAttendance::refresh()
{
    const QDateTime now = Clock::now();
    const QString text = describe(m_entries, now);
    if (m_entries.isEmpty())
        m_nextMinute.stop();
    else
        // The time since and the day both change only when the minute does.
        m_nextMinute.start(std::max(1, 60'000 - int(now.time().msecsSinceStartOfDay() % 60'000)));
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}
