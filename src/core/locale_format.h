#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

/// The dates and times a screen shows, in the terminal's language (QLocale's default, which the
/// language in force sets). English keeps the client's own patterns ("Tue, 05 Mar, 2024",
/// "09:05:07 PM", "05-03-2024"); every other language takes its locale's (CLDR) formats, 24-hour
/// where the locale reads so, with its digits.
namespace localeFormat {

/// Whether the language in force keeps the client's English patterns.
[[nodiscard]] bool english();

/// The clock's date line: "Tue, 05 Mar, 2024"; German "Dienstag, 5. März 2024".
[[nodiscard]] QString clockDate(const QDateTime &time);
/// The clock's time with seconds: "09:05:07 PM"; German "21:05:07".
[[nodiscard]] QString clockTime(const QDateTime &time);
/// A past moment's time of day: "09:05 PM"; German "21:05".
[[nodiscard]] QString timeOfDay(const QDateTime &time);
/// A recent day named with its weekday: "Tue, 05 Mar"; German "Di., 05.03.24".
[[nodiscard]] QString weekdayAndDate(const QDate &date);
/// A day on a list or in a field: "05-03-2024"; German "05.03.24".
[[nodiscard]] QString shortDate(const QDate &date);
/// A day in full, as a date picker's cell is named: "Tuesday, March 5, 2024".
[[nodiscard]] QString longDate(const QDate &date);
/// A month of a year: "March 2024"; German "März 2024".
[[nodiscard]] QString monthAndYear(const QDate &date);
/// The day a date picker would give: "Tue, Mar 5"; German "Di., 05.03.24".
[[nodiscard]] QString pickedDay(const QDate &date);
/// A weekday's name (1 Monday … 7 Sunday), and the initial that heads its column in a date picker.
[[nodiscard]] QString weekdayName(int dayOfWeek);
[[nodiscard]] QString weekdayInitial(int dayOfWeek);
/// The weekday that starts a week: Sunday in English, as the client always had it.
[[nodiscard]] Qt::DayOfWeek firstDayOfWeek();
/// A count or a day of the month, in the language's digits.
[[nodiscard]] QString number(qint64 value);

} // namespace localeFormat
