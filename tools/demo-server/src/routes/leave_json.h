#pragma once

#include "db/leave_requests.h"
#include "http/json_io.h"

namespace demo {

/// A leave request as both the terminal and the admin page read it.
Json leave_json(const LeaveRequest &leave);

} // namespace demo
