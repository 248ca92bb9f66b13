#pragma once

#include "context.h"

#include <httplib.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace demo {

/// Device codes are short ASCII words (the client sends a ULID); anything else is refused unrecorded.
bool is_device_code(std::string_view code);

/// The X-Device-Code header, or HttpError 400 when it is missing or malformed.
std::string device_code(const httplib::Request &request);

/// The token after "Bearer " in the Authorization header, or nothing.
std::optional<std::string> bearer_token(const httplib::Request &request);

/// The employee whose token came with the terminal it was issued on, or HttpError 401.
std::int64_t require_employee(const Context &context, const httplib::Request &request);

/// The admin session cookie's name; the cookie is HttpOnly and SameSite=Strict, for /admin only.
constexpr const char *admin_cookie = "pellum_admin";

/// The admin session id from the Cookie header, or nothing.
std::optional<std::string> admin_session_id(const httplib::Request &request);

/// HttpError 403 when a browser says the request comes from a page of another origin.
void require_own_origin(const httplib::Request &request);

/// HttpError 401 unless the request belongs to an open admin session; require_own_origin too.
void require_admin(const Context &context, const httplib::Request &request);

} // namespace demo
