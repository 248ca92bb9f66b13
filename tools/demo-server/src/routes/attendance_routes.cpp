/*
 * Serves the attendance POST: the employee found from the request is marked in the database, and
 * the resulting Mark chooses the wording of the reply.
 */
#include "routes/routes.h"

#include "clock.h"
#include "db/attendance.h"
#include "http/bounded_post.h"
#include "http/guards.h"
#include "http/json_io.h"

namespace demo {

void add_attendance_routes(httplib::Server &server, const Context &context)
{
    bounded_post(server, "/api/employee/mark-attendance",
                 [&context](const httplib::Request &request, httplib::Response &response) {
                     const std::int64_t employee = require_employee(context, request);
                     // Read once, so the time passed to mark_attendance and the time shown in the
                     // message cannot differ.
                     const LocalNow now = local_now();
                     auto session = context.database.session();
                     const Mark mark = mark_attendance(session, employee, now);
                     const std::string verb = mark == Mark::CheckedIn ? "Checked in" : "Checked out";
                     reply(response, 200, {{"message", verb + " at " + now.hh_mm + "."}});
                 });
}

} // namespace demo
