/*
 * Serves the administrator's side: the page itself and a JSON API under /admin/api for logging in,
 * registering devices, deciding leave requests and publishing announcements. add_admin_routes ties
 * the paths to the route functions above it. Those that work on the database are wrapped in
 * guarded, while the page, login, logout and the session query can be reached without a session.
 * The functions that change data check the whole input before they open a database session, and
 * they refuse by throwing HttpError. Login opens an admin session whose id travels in the cookie,
 * and the guarded routes depend on it.
 */
#include "routes/routes.h"

#include "admin/admin_page.h"
#include "auth/secret.h"
#include "clock.h"
#include "db/announcements.h"
#include "db/devices.h"
#include "db/leave_requests.h"
#include "http/bounded_post.h"
#include "http/guards.h"
#include "http/json_io.h"
#include "routes/leave_json.h"

#include <charconv>
#include <chrono>
#include <string>
#include <vector>

namespace demo {
namespace {

// Login asks for a password and no name, so all decisions are stored under this one.
constexpr const char *decided_by = "Administrator";

/// Every admin API handler runs only within an admin session.
Handler guarded(const Context &context, Handler handler)
{
    // The context is captured by reference and must outlive the server's use of the handler.
    // require_admin refuses by throwing, so the wrapped handler is not entered without an open
    // session.
    return [&context, handler = std::move(handler)](const httplib::Request &request,
                                                    httplib::Response &response) {
        require_admin(context, request);
        handler(request, response);
    };
}

std::string session_cookie(const std::string &value, std::chrono::seconds lifetime)
{
    // The path limits the cookie to the page and its API, so browsers do not send it to the
    // terminals' routes under /api. Logout uses the same function with an empty value and a
    // lifetime of 0.
    return std::string(admin_cookie) + "=" + value +
           "; Path=/admin; Max-Age=" + std::to_string(lifetime.count()) + "; HttpOnly; SameSite=Strict";
}

void login_route(const Context &context, const httplib::Request &request, httplib::Response &response)
{
    // Login cannot be wrapped in guarded, as there is no session yet, so it makes the origin check
    // itself.
    require_own_origin(request);
    const Json body = body_object(request);
    const std::string password = required_text(body, "password", "Please give the admin password.");
    const std::vector<std::string> attempt_keys{"address " + request.remote_addr};
    // Asked before the password is compared, so a client that has to wait gets 429 even with the
    // right password and learns nothing from the answer. An attempt let through here is followed
    // by failed or succeeded with the same keys.
    if (const auto wait = context.admin_throttle.attempt(attempt_keys))
        throw TooManyAttempts(*wait);
    if (!same_secret(password, context.admin_password)) {
        // This failure may itself start a wait; the client then hears of it at once, in place of
        // the 401.
        if (const auto wait = context.admin_throttle.failed(attempt_keys))
            throw TooManyAttempts(*wait);
        throw HttpError(401, "Wrong admin password.");
    }
    context.admin_throttle.succeeded(attempt_keys);
    // Cookie and session get the same lifetime, so the browser drops the id at about the time the
    // server stops accepting it.
    response.set_header("Set-Cookie",
                        session_cookie(context.admin_sessions.open(), context.admin_sessions.lifetime()));
    reply(response, 200, {{"message", "Logged in."}});
}

void logout_route(const Context &context, const httplib::Request &request, httplib::Response &response)
{
    // Without a cookie there is nothing to close, and the answer is the same 200, so logging out
    // twice does no harm.
    if (const auto id = admin_session_id(request))
        context.admin_sessions.close(*id);
    // Max-Age=0 makes the browser delete the cookie. Name and path must match those set at login,
    // or the old cookie would stay.
    response.set_header("Set-Cookie", session_cookie("", std::chrono::seconds(0)));
    reply(response, 200, {{"message", "Logged out."}});
}

void list_devices_route(const Context &context, httplib::Response &response)
{
    auto session = context.database.session();
    Json list = Json::array();
    // Having a name is what makes a device registered: one without is sent with name null and
    // registered false. Both branches of the conditional are wrapped in Json because they need a
    // common type.
    for (const Device &device : list_devices(session))
        list.push_back({{"code", device.code},
                        {"name", device.name ? Json(*device.name) : Json(nullptr)},
                        {"registered", device.name.has_value()},
                        {"first_seen", device.first_seen},
                        {"last_seen", device.last_seen}});
    reply(response, 200, {{"devices", list}});
}

void register_device_route(const Context &context, const httplib::Request &request,
                           httplib::Response &response)
{
    const Json body = body_object(request);
    const std::string code =
        required_text(body, "code", "The device code must be 1 to 64 letters, digits, '-' or '_'.");
    // A malformed code gets the same status and sentence as a missing one.
    if (!is_device_code(code))
        throw HttpError(422, "The device code must be 1 to 64 letters, digits, '-' or '_'.");
    const std::string name =
        filled_text(body, "name", 100, "Please give the device a name (at most 100 bytes).");
    // Opened only once the input has been accepted, so a refused request does not touch the
    // database.
    auto session = context.database.session();
    register_device(session, code, name, local_now().date_time);
    reply(response, 200, {{"message", "Device registered as " + name + "."}});
}

void list_leave_route(const Context &context, httplib::Response &response)
{
    auto session = context.database.session();
    Json list = Json::array();
    for (const LeaveRequest &leave : all_leave_requests(session)) {
        Json item = leave_json(leave);
        // Set on top of what leave_json gives, because this list mixes the requests of different
        // employees.
        item["employee"] = {{"code", leave.employee_code}, {"name", leave.employee_name}};
        list.push_back(std::move(item));
    }
    reply(response, 200, {{"leave_requests", list}});
}

void decide_leave_route(const Context &context, const httplib::Request &request, httplib::Response &response)
{
    const HttpError not_found(404, "No such leave request.");
    const std::string id_text = request.matches[1];
    std::int64_t id = 0;
    // The route's pattern lets only digits through, but they may not fit: 99999999999999999999
    // overflows 64 bits and gets the same 404 as an unknown id.
    const auto [end, error] = std::from_chars(id_text.data(), id_text.data() + id_text.size(), id);
    if (error != std::errc() || end != id_text.data() + id_text.size())
        throw not_found;
    const Json body = body_object(request);
    const std::string status =
        required_text(body, "status", "The status must be \"approved\" or \"rejected\".");
    // The comparison is exact, so "Approved" is refused. The accepted word is passed to
    // decide_leave and repeated in the answer as it came.
    if (status != "approved" && status != "rejected")
        throw HttpError(422, "The status must be \"approved\" or \"rejected\".");
    auto remark = optional_text(body, "remark", "The remark must be a text.");
    // npos also results for an empty text, so "" and a remark of mere white space are both treated
    // as no remark. Other remarks keep their outer spaces.
    if (remark && remark->find_first_not_of(" \t\r\n") == std::string::npos)
        remark.reset();
    auto session = context.database.session();
    // An earlier decision is reported as a conflict and not as a success. The switch has no
    // default, so compilers can warn when Decision gains a value that is not handled here.
    switch (decide_leave(session, id, status, decided_by, remark)) {
    case Decision::NotFound:
        throw not_found;
    case Decision::NotPending:
        throw HttpError(409, "This leave request has already been decided.");
    case Decision::Decided:
        reply(response, 200, {{"message", "Leave request " + status + "."}});
    }
}

void list_announcements_route(const Context &context, httplib::Response &response)
{
    auto session = context.database.session();
    // Starting from an array makes an empty list come out as [] and not as null; unlike the
    // terminals' route, this one answers 200 then.
    Json list = Json::array();
    for (const Announcement &announcement : list_announcements(session))
        list.push_back({{"id", announcement.id},
                        {"title", announcement.title},
                        {"description", announcement.description},
                        {"updated_at", announcement.updated_at}});
    reply(response, 200, {{"announcements", list}});
}

void publish_announcement_route(const Context &context, const httplib::Request &request,
                                httplib::Response &response)
{
    const Json body = body_object(request);
    // The limits count bytes, not letters: 120 letters of two bytes each make 240 and are refused
    // as a title.
    const std::string title = filled_text(body, "title", 200, "Please give a title (at most 200 bytes).");
    const std::string description =
        filled_text(body, "description", 5000, "Please give a description (at most 5000 bytes).");
    auto session = context.database.session();
    insert_announcement(session, title, description, utc_stamp(std::chrono::system_clock::now()));
    reply(response, 201, {{"message", "Announcement published."}});
}

} // namespace

void add_admin_routes(httplib::Server &server, const Context &context)
{
    // Not guarded, because a browser without a session must be able to load the page in order to
    // log in.
    server.Get("/admin", [](const httplib::Request &, httplib::Response &response) {
        // The page loads nothing from elsewhere; the policy makes sure of it.
        response.set_header("Content-Security-Policy", "default-src 'none'; script-src 'unsafe-inline'; "
                                                       "style-src 'unsafe-inline'; connect-src 'self'; "
                                                       "img-src 'self'");
        const std::string_view page = admin_page();
        response.set_content(page.data(), page.size(), "text/html; charset=utf-8");
    });

    bounded_post(server, "/admin/api/login",
                 [&context](const httplib::Request &request, httplib::Response &response) {
                     login_route(context, request, response);
                 });
    bounded_post(server, "/admin/api/logout",
                 [&context](const httplib::Request &request, httplib::Response &response) {
                     logout_route(context, request, response);
                 });
    // Lets the page show the portal at once when its cookie still holds, without a failing request.
    server.Get("/admin/api/session",
               [&context](const httplib::Request &request, httplib::Response &response) {
                   const auto id = admin_session_id(request);
                   // A missing cookie gives false without a look at the sessions, and a closed
                   // session gives false too; neither is an error.
                   reply(response, 200, {{"signed_in", id && context.admin_sessions.is_open(*id)}});
               });

    server.Get("/admin/api/devices",
               guarded(context, [&context](const httplib::Request &, httplib::Response &response) {
                   list_devices_route(context, response);
               }));
    bounded_post(server, "/admin/api/devices/register",
                 guarded(context, [&context](const httplib::Request &request, httplib::Response &response) {
                     register_device_route(context, request, response);
                 }));
    server.Get("/admin/api/leave-requests",
               guarded(context, [&context](const httplib::Request &, httplib::Response &response) {
                   list_leave_route(context, response);
               }));
    // The group in the pattern is what decide_leave_route reads as request.matches[1]; matches[0]
    // would be the whole path.
    bounded_post(server, R"(/admin/api/leave-requests/(\d+)/decide)",
                 guarded(context, [&context](const httplib::Request &request, httplib::Response &response) {
                     decide_leave_route(context, request, response);
                 }));
    server.Get("/admin/api/announcements",
               guarded(context, [&context](const httplib::Request &, httplib::Response &response) {
                   list_announcements_route(context, response);
               }));
    // Shares its path with the GET route above; the method decides which of the two runs.
    bounded_post(server, "/admin/api/announcements",
                 guarded(context, [&context](const httplib::Request &request, httplib::Response &response) {
                     publish_announcement_route(context, request, response);
                 }));
}

} // namespace demo
