/*
 * Works out who a request comes from by its headers and throws HttpError when a check fails.
 * Terminals send a device code and a bearer token, which must belong together in the tokens table;
 * administrators send a cookie, which must name an open session. The token and cookie parsers
 * return nothing for a missing value, and the require functions turn that into a 401.
 */
#include "http/guards.h"

#include "auth/secret.h"
#include "clock.h"
#include "db/tokens.h"
#include "http/json_io.h"

#include <algorithm>
#include <cctype>

namespace demo {

bool is_device_code(std::string_view code)
{
    // The lambda takes unsigned char because isalnum is undefined for negative values, which a
    // plain char above 127 can become. An empty code and one of 65 characters both fail.
    return !code.empty() && code.size() <= 64 && std::all_of(code.begin(), code.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_';
    });
}

std::string device_code(const httplib::Request &request)
{
    const auto code = header(request, "X-Device-Code");
    if (!code || !is_device_code(*code))
        throw HttpError(400, "The X-Device-Code header is missing or malformed.");
    return *code;
}

std::optional<std::string> bearer_token(const httplib::Request &request)
{
    constexpr std::string_view scheme = "Bearer ";
    const auto value = header(request, "Authorization");
    // The scheme with nothing after it counts as no token.
    if (!value || !value->starts_with(scheme) || value->size() == scheme.size())
        return std::nullopt;
    return value->substr(scheme.size());
}

std::int64_t require_employee(const Context &context, const httplib::Request &request)
{
    // One error serves each failure below, including a malformed device code, which device_code
    // would answer with 400, so the terminal gets the same request to log in.
    const HttpError unauthenticated(401, "Your session has ended. Please log in again.");
    const auto code = header(request, "X-Device-Code");
    const auto token = bearer_token(request);
    if (!code || !is_device_code(*code) || !token)
        throw unauthenticated;
    auto session = context.database.session();
    // The table holds only hashes, so the token is hashed before the lookup.
    const auto employee = token_employee(session, hash_hex(*token), *code, unix_now());
    if (!employee)
        throw unauthenticated;
    return *employee;
}

std::optional<std::string> admin_session_id(const httplib::Request &request)
{
    const auto cookies = header(request, "Cookie");
    if (!cookies)
        return std::nullopt;
    const std::string name = std::string(admin_cookie) + "=";
    // With a cookie called sid, "a=1; sid=xyz" takes two passes: the first cuts off a=1, the
    // second drops the leading space and returns xyz. The "=" in name stops a longer cookie name
    // with the same beginning from matching.
    std::string_view rest = *cookies;
    while (!rest.empty()) {
        const auto end = rest.find(';');
        std::string_view cookie = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        while (cookie.starts_with(' '))
            cookie.remove_prefix(1);
        if (cookie.starts_with(name))
            return std::string(cookie.substr(name.size()));
    }
    return std::nullopt;
}

void require_own_origin(const httplib::Request &request)
{
    // SameSite keeps the cookie from other sites, but pages on other ports of this host are the same site.
    const auto origin = header(request, "Origin");
    // The whole string is compared, port included. A request without an Origin header passes this
    // check and is left to the session check in require_admin.
    if (origin && *origin != "http://" + request.get_header_value("Host"))
        throw HttpError(403, "Admin requests must come from the admin page.");
}

void require_admin(const Context &context, const httplib::Request &request)
{
    // Checked before the session, so a page from another origin gets 403 even when the browser
    // sends the cookie of an open session.
    require_own_origin(request);
    const auto id = admin_session_id(request);
    if (!id || !context.admin_sessions.is_open(*id))
        throw HttpError(401, "Please log in with the admin password.");
}

} // namespace demo
