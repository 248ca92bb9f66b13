#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace demo {

/// A request the server refuses; the exception handler turns it into {"message": what()} with this status.
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const std::string &message)
        : std::runtime_error(message)
        , m_status(status)
    {
    }
    [[nodiscard]] int status() const { return m_status; }

private:
    int m_status;
};

/// A refused attempt: 429 with Retry-After, and a sentence saying how long to wait.
class TooManyAttempts : public HttpError {
public:
    explicit TooManyAttempts(std::chrono::seconds wait);
    [[nodiscard]] std::chrono::seconds wait() const { return m_wait; }

private:
    std::chrono::seconds m_wait;
};

using Json = nlohmann::ordered_json;

void reply(httplib::Response &response, int status, const Json &body);

/// The request body as a JSON object, or HttpError 400.
Json body_object(const httplib::Request &request);

/// A member that must be a string, or HttpError 422 with this message.
std::string required_text(const Json &object, const char *key, const std::string &message);

/// A member that may be absent or null, else must be a string (HttpError 422).
std::optional<std::string> optional_text(const Json &object, const char *key, const std::string &message);

/// A text that must hold something besides white space and not exceed max_length bytes (HttpError 422).
std::string filled_text(const Json &object, const char *key, std::size_t max_length,
                        const std::string &message);

/// The request's header, or nothing when absent.
std::optional<std::string> header(const httplib::Request &request, const char *name);

} // namespace demo
