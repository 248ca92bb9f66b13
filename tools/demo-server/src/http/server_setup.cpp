#include "http/server_setup.h"

#include "clock.h"
#include "db/devices.h"
#include "http/guards.h"
#include "http/json_io.h"

#include <cctype>
#include <iostream>
#include <mutex>

namespace demo {
namespace {

std::string message_for(int status)
{
    switch (status) {
    case 400:
        return "Bad request.";
    case 404:
        return "Not found.";
    case 413:
        return "The request body is too large.";
    default:
        return "The request failed.";
    }
}

// Paths are client-chosen; control characters must not forge log lines.
std::string printable(std::string text)
{
    for (char &c : text)
        if (std::isprint(static_cast<unsigned char>(c)) == 0)
            c = '?';
    return text;
}

void answer_exception(httplib::Response &response, const std::exception_ptr &thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const HttpError &error) {
        reply(response, error.status(), {{"message", error.what()}});
    } catch (const std::exception &error) {
        std::cerr << "internal error: " << error.what() << std::endl;
        reply(response, 500, {{"message", "Internal server error."}});
    } catch (...) {
        std::cerr << "internal error of unknown type" << std::endl;
        reply(response, 500, {{"message", "Internal server error."}});
    }
}

} // namespace

void configure_server(httplib::Server &server, Database &database)
{
    server.set_payload_max_length(max_body_bytes);

    server.set_pre_routing_handler([&database](const httplib::Request &request, httplib::Response &) {
        // Chunked bodies bypass the length limit while being read; refuse them here at least.
        if (request.body.size() > max_body_bytes)
            throw HttpError(413, message_for(413));
        const auto code = header(request, "X-Device-Code");
        if (code && is_device_code(*code) && !request.path.starts_with("/admin")) {
            auto session = database.session();
            record_device_contact(session, *code, local_now().date_time);
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.set_exception_handler([](const httplib::Request &, httplib::Response &response,
                                    std::exception_ptr thrown) { answer_exception(response, thrown); });

    // Also reached for the library's own refusals (unknown path, 413, malformed request).
    server.set_error_handler([](const httplib::Request &, httplib::Response &response) {
        if (response.body.empty())
            reply(response, response.status, {{"message", message_for(response.status)}});
    });

    server.set_logger([](const httplib::Request &request, const httplib::Response &response) {
        static std::mutex output;
        const std::lock_guard lock(output);
        std::cout << request.method << ' ' << printable(request.path) << " -> " << response.status
                  << std::endl;
    });
}

} // namespace demo
