#pragma once

#include "context.h"

#include <httplib.h>

namespace demo {

/// GET /api/device-info, GET /api/device-logo and the logo image itself.
void add_device_routes(httplib::Server &server, const Context &context);
/// POST /api/login and POST /logout.
void add_session_routes(httplib::Server &server, const Context &context);
/// POST /api/employee/mark-attendance.
void add_attendance_routes(httplib::Server &server, const Context &context);
/// POST /api/employee/apply-leave and GET /api/employee/leave-requests.
void add_leave_routes(httplib::Server &server, const Context &context);
/// GET /api/announcements.
void add_announcement_routes(httplib::Server &server, const Context &context);
/// GET /admin and its JSON API under /admin/api/: login and logout (the session cookie), then the rest.
void add_admin_routes(httplib::Server &server, const Context &context);

} // namespace demo
