/*
 * Turns request bodies and headers into checked C++ values, and writes JSON answers. A handler
 * gets the object from body_object first and then takes members out of it with the text readers.
 * These throw HttpError instead of returning an error value, so the lines after them run only on
 * accepted input: 400 for a body that is no JSON object, 422 for an unusable member.
 */
#include "http/json_io.h"

#include <algorithm>
#include <cctype>

namespace demo {

namespace {

std::string wait_sentence(std::chrono::seconds wait)
{
    // A wait of zero or less reads as 1 second, the same floor m_wait gets, so the sentence and
    // the Retry-After header agree.
    const auto count = std::max<std::chrono::seconds::rep>(wait.count(), 1);
    return "Too many attempts. Try again in " + std::to_string(count) +
           (count == 1 ? " second." : " seconds.");
}

} // namespace

TooManyAttempts::TooManyAttempts(std::chrono::seconds wait)
    : HttpError(429, wait_sentence(wait))
    , m_wait(std::max(wait, std::chrono::seconds(1)))
{
}

void reply(httplib::Response &response, int status, const Json &body)
{
    response.status = status;
    // Texts that are not valid UTF-8 are replaced rather than failing the answer.
    response.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace), "application/json");
}

Json body_object(const httplib::Request &request)
{
    // The last argument turns parse exceptions off: bad text gives a discarded value and ends in
    // the same 400 as valid JSON of another kind, such as [1].
    Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !body.is_object())
        throw HttpError(400, "The request body must be a JSON object.");
    return body;
}

std::string required_text(const Json &object, const char *key, const std::string &message)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        throw HttpError(422, message);
    return found->get<std::string>();
}

std::optional<std::string> optional_text(const Json &object, const char *key, const std::string &message)
{
    const auto found = object.find(key);
    // Absent and null mean the same here; an empty string is still returned as a text.
    if (found == object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_string())
        throw HttpError(422, message);
    return found->get<std::string>();
}

std::string filled_text(const Json &object, const char *key, std::size_t max_length,
                        const std::string &message)
{
    std::string text = required_text(object, key, message);
    // all_of is true for an empty text, so "" counts as blank too. The text is returned untrimmed.
    const bool blank =
        std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank || text.size() > max_length)
        throw HttpError(422, message);
    return text;
}

std::optional<std::string> header(const httplib::Request &request, const char *name)
{
    if (!request.has_header(name))
        return std::nullopt;
    return request.get_header_value(name);
}

} // namespace demo
