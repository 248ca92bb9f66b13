#pragma once

#include "clock.h"
#include "db/database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

struct AttendanceEntry {
    std::string date;     // YYYY-MM-DD
    std::string check_in; // YYYY-MM-DD HH:MM:SS, local
    std::optional<std::string> check_out;
};

/// The employee's entries of one day, oldest first.
std::vector<AttendanceEntry> attendance_on(Session &session, std::int64_t employee_id, std::string_view date);

enum class Mark { CheckedIn, CheckedOut };

/// Closes today's open entry when there is one, otherwise opens a new one.
Mark mark_attendance(Session &session, std::int64_t employee_id, const LocalNow &now);

} // namespace demo
