#include "core/locale_format.h"

#include "core/iso_date.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace localeFormat {
namespace {

QString withPattern(const QDate &date, const QString &pattern)
{
    return iso_date::format(QDateTime(date, QTime(0, 0)), pattern);
}

// "Di., 05.03.24": the locale's short weekday and short date, joined as the language joins them.
QString weekdayWithDate(const QDate &date)
{
    const QLocale locale;
    return QCoreApplication::translate("localeFormat", "%1, %2", "short weekday, short date")
        .arg(locale.dayName(date.dayOfWeek(), QLocale::ShortFormat),
             locale.toString(date, QLocale::ShortFormat));
}

} // namespace

bool english()
{
    // The C locale (no language set, as before a language shows) reads as the sources' English.
    const QLocale::Language language = QLocale().language();
    return language == QLocale::English || language == QLocale::C;
}

QString clockDate(const QDateTime &time)
{
    return english() ? iso_date::format(time, QStringLiteral("EEE, dd LLL, yyyy"))
                     : QLocale().toString(time.date(), QLocale::LongFormat);
}

QString clockTime(const QDateTime &time)
{
    if (english())
        return iso_date::format(time, QStringLiteral("hh:mm:ss a"));
    // The long format with seconds, without the zone it ends with ("HH:mm:ss t", "H:mm:ss (t)").
    static const QRegularExpression zone(QStringLiteral(R"(\s*\(?\bt\b\)?)"));
    const QLocale locale;
    return locale.toString(time.time(), locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed());
}

QString timeOfDay(const QDateTime &time)
{
    return english() ? iso_date::format(time, QStringLiteral("hh:mm a"))
                     : QLocale().toString(time.time(), QLocale::ShortFormat);
}

QString weekdayAndDate(const QDate &date)
{
    return english() ? withPattern(date, QStringLiteral("EEE, dd LLL")) : weekdayWithDate(date);
}

QString shortDate(const QDate &date)
{
    return english() ? withPattern(date, QStringLiteral("dd-MM-yyyy"))
                     : QLocale().toString(date, QLocale::ShortFormat);
}

QString longDate(const QDate &date)
{
    return english() ? withPattern(date, QStringLiteral("EEEE, MMMM d, y"))
                     : QLocale().toString(date, QLocale::LongFormat);
}

QString monthAndYear(const QDate &date)
{
    return english() ? withPattern(date, QStringLiteral("LLLL y"))
                     : QLocale().toString(date, QStringLiteral("MMMM yyyy"));
}

QString pickedDay(const QDate &date)
{
    return english() ? withPattern(date, QStringLiteral("EEE, MMM d")) : weekdayWithDate(date);
}

QString weekdayName(int dayOfWeek)
{
    // 1 January 2024 was a Monday.
    return english() ? withPattern(QDate(2024, 1, dayOfWeek), QStringLiteral("EEEE"))
                     : QLocale().standaloneDayName(dayOfWeek, QLocale::LongFormat);
}

QString weekdayInitial(int dayOfWeek)
{
    return english() ? weekdayName(dayOfWeek).left(1)
                     : QLocale().standaloneDayName(dayOfWeek, QLocale::NarrowFormat);
}

Qt::DayOfWeek firstDayOfWeek()
{
    return english() ? Qt::Sunday : QLocale().firstDayOfWeek();
}

QString number(qint64 value)
{
    return english() ? QString::number(value) : QLocale().toString(value);
}

} // namespace localeFormat
