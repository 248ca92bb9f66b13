#include "http/guards.h"

#include "auth/secret.h"
#include "db/tokens.h"
#include "http/json_io.h"

#include <algorithm>
#include <cctype>

namespace demo {

bool is_device_code(std::string_view code)
{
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
    if (!value || !value->starts_with(scheme) || value->size() == scheme.size())
        return std::nullopt;
    return value->substr(scheme.size());
}

std::int64_t require_employee(const Context &context, const httplib::Request &request)
{
    const HttpError unauthenticated(401, "Your session has ended. Please log in again.");
    const auto code = header(request, "X-Device-Code");
    const auto token = bearer_token(request);
    if (!code || !is_device_code(*code) || !token)
        throw unauthenticated;
    auto session = context.database.session();
    const auto employee = token_employee(session, token_hash(*token), *code);
    if (!employee)
        throw unauthenticated;
    return *employee;
}

void require_admin(const Context &context, const httplib::Request &request)
{
    const auto password = bearer_token(request);
    if (!password || !same_secret(*password, context.admin_password))
        throw HttpError(401, "The admin password is required.");
}

} // namespace demo
