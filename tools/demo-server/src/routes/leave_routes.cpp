/*
 * Lets an employee apply for leave and list the requests already made. An application passes
 * through read_application, which turns the JSON body into a NewLeave or throws HttpError 422,
 * before it is inserted and echoed back with status 201. The listing sends each stored request
 * through the same leave_json, so both routes give one shape.
 */
#include "routes/routes.h"

#include "clock.h"
#include "db/leave_requests.h"
#include "http/bounded_post.h"
#include "http/guards.h"
#include "http/json_io.h"
#include "routes/leave_json.h"

#include <chrono>

namespace demo {
namespace {

// A missing or null key counts as false. JSON booleans and the exact strings "true" and "false"
// are accepted; "True" or 1 ends in a 422.
bool half_day(const Json &body, const char *key)
{
    const auto found = body.find(key);
    if (found == body.end() || found->is_null())
        return false;
    if (found->is_boolean())
        return found->get<bool>();
    if (found->is_string() && (*found == "true" || *found == "false"))
        return *found == "true";
    throw HttpError(422, std::string("\"") + key + "\" must be \"true\" or \"false\".");
}

NewLeave read_application(const httplib::Request &request)
{
    const Json body = body_object(request);
    const std::string dates_message = "Please give the start and end dates as YYYY-MM-DD.";
    const std::string from_text = required_text(body, "from_date", dates_message);
    const std::string to_text = required_text(body, "to_date", dates_message);
    const auto from = parse_date(from_text);
    const auto to = parse_date(to_text);
    if (!from || !to)
        throw HttpError(422, dates_message);
    // Both ends of the range are included: 1900-01-01 and 2100-12-31 pass, 2101-01-01 does not.
    const auto plausible = [](std::chrono::sys_days day) {
        const std::chrono::year year = std::chrono::year_month_day(day).year();
        return year >= std::chrono::year(1900) && year <= std::chrono::year(2100);
    };
    if (!plausible(*from) || !plausible(*to))
        throw HttpError(422, "Leave dates must lie in the years 1900 to 2100.");
    // Equal dates pass, so a one-day leave has the same start and end.
    if (*to < *from)
        throw HttpError(422, "The end date must not be before the start date.");
    // Braced initialisers run left to right, so a bad half-day flag is reported before a bad
    // remark.
    return {from_text, to_text, half_day(body, "is_from_date_half_day"),
            half_day(body, "is_to_date_half_day"),
            filled_text(body, "remark", 2000, "Please give a reason for the leave.")};
}

} // namespace

void add_leave_routes(httplib::Server &server, const Context &context)
{
    bounded_post(
        server, "/api/employee/apply-leave",
        [&context](const httplib::Request &request, httplib::Response &response) {
            const std::int64_t employee = require_employee(context, request);
            // Parsed before the session is opened, so a rejected application takes no database
            // session.
            const NewLeave leave = read_application(request);
            auto session = context.database.session();
            const LeaveRequest stored = insert_leave(session, employee, leave, local_now().date_time);
            reply(response, 201, {{"message", "Leave applied."}, {"leave_request", leave_json(stored)}});
        });

    server.Get("/api/employee/leave-requests",
               [&context](const httplib::Request &request, httplib::Response &response) {
                   const std::int64_t employee = require_employee(context, request);
                   auto session = context.database.session();
                   const auto requests = leave_requests_of(session, employee);
                   // An employee with no requests gets a 404, not an empty list.
                   if (requests.empty())
                       throw HttpError(404, "No leave request found.");
                   Json data = Json::array();
                   for (const LeaveRequest &leave : requests)
                       data.push_back(leave_json(leave));
                   reply(response, 200, {{"leave_requests", {{"data", data}}}});
               });
}

} // namespace demo
