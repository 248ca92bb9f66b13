#pragma once

#include "db/database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

struct NewLeave {
    std::string from_date; // YYYY-MM-DD
    std::string to_date;   // YYYY-MM-DD
    bool from_half_day = false;
    bool to_half_day = false;
    std::string remark;
};

struct LeaveRequest {
    std::int64_t id;
    std::string employee_code;
    std::string employee_name;
    NewLeave leave;
    std::string status; // pending, approved or rejected
    std::optional<std::string> action_by;
    std::optional<std::string> action_remark;
    std::string created_at;
};

LeaveRequest insert_leave(Session &session, std::int64_t employee_id, const NewLeave &leave,
                          std::string_view now);

/// Newest first.
std::vector<LeaveRequest> leave_requests_of(Session &session, std::int64_t employee_id);

/// Every employee's requests, newest first.
std::vector<LeaveRequest> all_leave_requests(Session &session);

enum class Decision { Decided, NotFound, NotPending };

/// Approves or rejects a pending request; a decided request stays as it is.
Decision decide_leave(Session &session, std::int64_t id, std::string_view status, std::string_view action_by,
                      const std::optional<std::string> &remark);

} // namespace demo
