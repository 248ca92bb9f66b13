#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace demo {

/// One reading of the local wall clock, in the forms the answers use.
struct LocalNow {
    std::string date;      // YYYY-MM-DD
    std::string date_time; // YYYY-MM-DD HH:MM:SS
    std::string hh_mm;     // HH:MM
};

LocalNow local_now();

/// Seconds since the Unix epoch: expiry times.
std::int64_t unix_now();

/// Today's local date as a day count, for dates relative to today.
std::chrono::sys_days local_today();

/// YYYY-MM-DDTHH:MM:SS.000000Z, in UTC.
std::string utc_stamp(std::chrono::system_clock::time_point when);

/// A calendar date written exactly as YYYY-MM-DD, or nothing.
std::optional<std::chrono::sys_days> parse_date(std::string_view text);

std::string format_date(std::chrono::sys_days day);

} // namespace demo
