/*
 * Signs employees in and out from a terminal. Login checks the device, then the body, the throttle
 * and the PIN, and finally issues a random token that is stored as a hash and sent back with the
 * employee's details and today's attendance. Logout hashes the presented token again to find the
 * row to delete. Database sessions are kept in short scopes until the PIN has been verified.
 */
#include "routes/routes.h"

#include "auth/pin.h"
#include "auth/secret.h"
#include "clock.h"
#include "db/attendance.h"
#include "db/devices.h"
#include "db/employees.h"
#include "db/tokens.h"
#include "http/bounded_post.h"
#include "http/guards.h"
#include "http/json_io.h"

#include <string>
#include <vector>

namespace demo {
namespace {

// Absent optional fields are sent as null, so the set of keys is the same for every employee.
Json employee_json(const Employee &employee)
{
    const auto text = [](const std::optional<std::string> &value) {
        return value ? Json(*value) : Json(nullptr);
    };
    return {{"name", employee.name},
            {"father_name", text(employee.father_name)},
            {"gender", text(employee.gender)},
            {"address", text(employee.address)},
            {"phone", text(employee.phone)},
            {"email", text(employee.email)},
            {"designation", text(employee.designation)},
            {"code", employee.code},
            {"country", text(employee.country)},
            {"birth_date", text(employee.birth_date)},
            {"joining_date", text(employee.joining_date)}};
}

// An entry without a check-out gets a null check_out_time; no entries give an empty array.
Json attendance_json(const std::vector<AttendanceEntry> &entries)
{
    Json list = Json::array();
    for (const AttendanceEntry &entry : entries)
        list.push_back({{"date", entry.date},
                        {"check_in_time", entry.check_in},
                        {"check_out_time", entry.check_out ? Json(*entry.check_out) : Json(nullptr)}});
    return list;
}

// Each failed step throws, so nothing below it runs; the token is created after all checks have
// passed.
void login(const Context &context, const httplib::Request &request, httplib::Response &response)
{
    const std::string device = device_code(request);
    {
        auto session = context.database.session();
        if (!registered_device_name(session, device))
            throw HttpError(403, "Please register this device.");
    }
    const Json body = body_object(request);
    const std::string message = "Employee code and PIN are required.";
    const std::string code = required_text(body, "emp_code", message);
    const std::string pin = required_text(body, "pin", message);

    // Guesses are limited for the employee whatever the terminal, and for the terminal whatever the employee.
    const std::vector<std::string> attempt_keys{"employee " + code, "device " + device};
    // Asked before the credentials are read, so a throttled login costs neither a lookup nor a
    // hash. Code 7 on device A uses the keys "employee 7" and "device A".
    if (const auto wait = context.login_throttle.attempt(attempt_keys))
        throw TooManyAttempts(*wait);
    // The lambda ends its session on return, before the hash starts.
    const auto credentials = [&] {
        auto session = context.database.session();
        return find_credentials(session, code);
    }();
    // The slow hash runs outside the database lock, and for unknown codes too.
    const bool matches = pin_matches(credentials ? credentials->pin_hash : context.decoy_pin_hash, pin);
    // An unknown code and a wrong PIN get the same answer. The failure is recorded first, and if
    // that yields a wait, the wait is reported in place of the 401.
    if (!credentials || !matches) {
        if (const auto wait = context.login_throttle.failed(attempt_keys))
            throw TooManyAttempts(*wait);
        throw HttpError(401, "Invalid employee code or PIN.");
    }
    context.login_throttle.succeeded(attempt_keys);

    const std::string token = random_hex(32);
    const LocalNow now = local_now();
    const std::int64_t issued = unix_now();
    auto session = context.database.session();
    delete_expired_tokens(session, issued);
    // The table receives the token's hash; the token itself goes out in the reply. Expiry is a
    // plain sum, so issued 1000 with a lifetime count of 3600 stores 4600, and both must use the
    // same unit.
    insert_token(session, hash_hex(token), credentials->employee_id, device, now.date_time,
                 issued + context.token_lifetime.count());
    reply(response, 200,
          {{"access_token", token},
           {"employee", employee_json(employee_by_id(session, credentials->employee_id))},
           {"attendance", attendance_json(attendance_on(session, credentials->employee_id, now.date))}});
}

} // namespace

void add_session_routes(httplib::Server &server, const Context &context)
{
    bounded_post(server, "/api/login",
                 [&context](const httplib::Request &request, httplib::Response &response) {
                     login(context, request, response);
                 });

    bounded_post(server, "/logout", [&context](const httplib::Request &request, httplib::Response &response) {
        require_employee(context, request);
        auto session = context.database.session();
        // Must apply the same hash as login did, or the stored row would not match.
        delete_token(session, hash_hex(*bearer_token(request)));
        reply(response, 200, {{"message", "Logged out."}});
    });
}

} // namespace demo
