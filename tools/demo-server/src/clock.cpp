/*
 * Reads the system clock and converts between times, calendar dates and the text forms the server
 * uses. Local and UTC values are broken down into a std::tm and written by format_tm(), while
 * plain dates go through the chrono calendar types. Failed conversions of clock readings throw;
 * parse_date() returns nothing for bad text, because that is input and not a fault.
 */
#include "clock.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace demo {
namespace {

std::tm local_tm(std::time_t when)
{
    std::tm parts{};
    if (localtime_r(&when, &parts) == nullptr)
        throw std::runtime_error("the local time is not available");
    return parts;
}

std::string format_tm(const std::tm &parts, const char *pattern)
{
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, pattern, &parts);
    // strftime() returns 0 when the text does not fit, and the buffer's contents are then
    // unspecified.
    if (length == 0)
        throw std::runtime_error("a time could not be formatted");
    return {text, length};
}

std::optional<int> digits(std::string_view text)
{
    // from_chars() alone would accept "-1" and stop quietly after the 1 in "1x", so every
    // character is checked first. Empty text would give 0, but parse_date() passes fixed lengths.
    for (const char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)) == 0)
            return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

LocalNow local_now()
{
    // All three texts come from one reading, so the date and the times agree even around midnight.
    const std::tm parts = local_tm(std::time(nullptr));
    return {format_tm(parts, "%Y-%m-%d"), format_tm(parts, "%Y-%m-%d %H:%M:%S"), format_tm(parts, "%H:%M")};
}

std::int64_t unix_now()
{
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::chrono::sys_days local_today()
{
    const std::tm parts = local_tm(std::time(nullptr));
    // std::tm counts years from 1900 and months from 0: 126 and 11 mean December 2026.
    return std::chrono::year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
}

std::string utc_stamp(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    if (gmtime_r(&seconds, &parts) == nullptr)
        throw std::runtime_error("a UTC time could not be computed");
    // The fraction is fixed text; anything below a second is dropped.
    return format_tm(parts, "%Y-%m-%dT%H:%M:%S.000000Z");
}

std::optional<std::chrono::sys_days> parse_date(std::string_view text)
{
    // The length is checked first, so the fixed positions below exist.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const auto year = digits(text.substr(0, 4));
    const auto month = digits(text.substr(5, 2));
    const auto day = digits(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{unsigned(*month)},
                                           std::chrono::day{unsigned(*day)}};
    // Rejects dates that have the right form but do not exist, such as 2026-02-30.
    if (!date.ok())
        return std::nullopt;
    return std::chrono::sys_days{date};
}

std::string format_date(std::chrono::sys_days day)
{
    const std::chrono::year_month_day date{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

} // namespace demo
