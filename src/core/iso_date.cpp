#include "core/iso_date.h"

#include <QRegularExpression>

#include <array>
#include <optional>
#include <stdexcept>

namespace iso_date {
namespace {

const QRegularExpression &isoPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(\d{4})-?(\d{2})-?(\d{2}))"                                   // date
                       R"((?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d{1,9}))?)?)?)" // time
                       R"((Z|[+-]\d{2}(?::?\d{2})?)?)?$)"));                             // zone
    return pattern;
}

// The zone's offset from UTC in seconds, or nothing when no zone can have it (beyond ±18:00).
std::optional<int> offsetSeconds(const QString &zone)
{
    const int sign = zone.startsWith(QLatin1Char('-')) ? -1 : 1;
    const QString digits = zone.mid(1).remove(QLatin1Char(':'));
    const int hours = digits.left(2).toInt();
    const int minutes = digits.size() > 2 ? digits.mid(2, 2).toInt() : 0;
    const int seconds = hours * 3600 + minutes * 60;
    if (minutes >= 60 || seconds > 18 * 3600)
        return std::nullopt;
    return sign * seconds;
}

// A date alone names a calendar day, not an instant: local midnight, or the day's first local moment
// where a daylight-saving change skips midnight, or, on a day the zone skipped whole, midnight UTC,
// which still carries that day. Never an invalid value, which would lose the day.
QDateTime startOf(const QDate &date)
{
    const QDateTime local = date.startOfDay(Qt::LocalTime);
    return local.isValid() ? local : QDateTime(date, QTime(0, 0), Qt::UTC);
}

// Full names for four pattern letters or more, short ones for three.
constexpr std::array<const char *, 12> monthNames{"January",   "February", "March",    "April",
                                                  "May",       "June",     "July",     "August",
                                                  "September", "October",  "November", "December"};
constexpr std::array<const char *, 12> shortMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char *, 7> dayNames{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};
constexpr std::array<const char *, 7> shortDayNames{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

QString padded(int value, qsizetype width)
{
    return QStringLiteral("%1").arg(value, static_cast<int>(width), 10, QLatin1Char('0'));
}

QString name(const char *full, const char *shortened, qsizetype count)
{
    return QString::fromLatin1(count >= 4 ? full : shortened);
}

QString field(QChar letter, qsizetype count, const QDate &date, const QTime &time)
{
    switch (letter.unicode()) {
    case 'y':
        return count == 2 ? padded(date.year() % 100, 2) : padded(date.year(), count);
    case 'M':
    case 'L':
        return count >= 3 ? name(monthNames[date.month() - 1], shortMonthNames[date.month() - 1], count)
                          : padded(date.month(), count);
    case 'd':
        return padded(date.day(), count);
    case 'E':
        return name(dayNames[date.dayOfWeek() - 1], shortDayNames[date.dayOfWeek() - 1], count);
    case 'h':
        return padded(time.hour() % 12 == 0 ? 12 : time.hour() % 12, count);
    case 'H':
        return padded(time.hour(), count);
    case 'm':
        return padded(time.minute(), count);
    case 's':
        return padded(time.second(), count);
    case 'a':
        return time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
    default:
        throw std::invalid_argument("unsupported date pattern letter '" + QString(letter).toStdString() +
                                    "'");
    }
}

} // namespace

QDateTime parse(const QString &text)
{
    const auto fail = [&text]() -> QDateTime {
        throw std::invalid_argument("Invalid date format: \"" + text.toStdString() + "\"");
    };
    const QRegularExpressionMatch match = isoPattern().match(text);
    if (!match.hasMatch())
        return fail();

    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QString fraction = match.captured(7).leftJustified(3, QLatin1Char('0')).left(3);
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(),
                     fraction.toInt());
    if (!date.isValid() || !time.isValid())
        return fail();

    if (!match.hasCaptured(4))
        return startOf(date);
    const QString zone = match.captured(8);
    if (zone.isEmpty())
        return QDateTime(date, time, Qt::LocalTime);
    const std::optional<int> offset = offsetSeconds(zone);
    if (!offset)
        return fail();
    return QDateTime(date, time, Qt::UTC).addSecs(-*offset);
}

QString format(const QDateTime &value, const QString &pattern)
{
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += stop == i + 1 ? QStringLiteral("'") : pattern.mid(i + 1, stop - i - 1);
            i = stop + 1;
        } else if (c.isLetter()) {
            qsizetype count = 1;
            while (i + count < pattern.size() && pattern.at(i + count) == c)
                ++count;
            out += field(c, count, date, time);
            i += count;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

} // namespace iso_date
