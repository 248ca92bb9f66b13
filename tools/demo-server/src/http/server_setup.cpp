/*
 * Installs the hooks that shape the server's answers: a method check before routing, a translation
 * of exceptions into JSON, a body for errors that have none yet, and the request log. Thanks to
 * them a route can refuse a request by throwing HttpError, and answer_exception picks the status
 * and the text.
 */
#include "http/server_setup.h"

#include "http/json_io.h"

#include <cctype>
#include <iostream>
#include <mutex>
#include <string>

namespace demo {
namespace {

std::string message_for(int status)
{
    // Statuses without a sentence of their own, such as 413, get the general one.
    switch (status) {
    case 400:
        return "Bad request.";
    case 404:
        return "Not found.";
    default:
        return "The request failed.";
    }
}

// Paths are client-chosen; control characters must not forge log lines.
std::string printable(std::string text)
{
    // The cast is needed because isprint is undefined for negative values, which bytes above 127
    // have where char is signed.
    for (char &c : text)
        if (std::isprint(static_cast<unsigned char>(c)) == 0)
            c = '?';
    return text;
}

void answer_exception(httplib::Response &response, const std::exception_ptr &thrown)
{
    // Rethrowing makes the type behind the pointer visible again. The order of the handlers
    // matters: TooManyAttempts is an HttpError too, so caught second it would lose its Retry-After
    // header.
    try {
        std::rethrow_exception(thrown);
    } catch (const TooManyAttempts &error) {
        response.set_header("Retry-After", std::to_string(error.wait().count()));
        reply(response, error.status(), {{"message", error.what()}});
    } catch (const HttpError &error) {
        reply(response, error.status(), {{"message", error.what()}});
    } catch (const std::exception &error) {
        // The details go to the server's error output only; the client gets a fixed text, because
        // what() of an unexpected exception may reveal internals.
        std::cerr << "internal error: " << error.what() << std::endl;
        reply(response, 500, {{"message", "Internal server error."}});
    } catch (...) {
        std::cerr << "internal error of unknown type" << std::endl;
        reply(response, 500, {{"message", "Internal server error."}});
    }
}

} // namespace

void configure_server(httplib::Server &server)
{
    // httplib reads the body of other methods before any route sees it, without a bound; POST bodies are
    // read by the routes themselves (http/bounded_post.h).
    server.set_pre_routing_handler([](const httplib::Request &request, httplib::Response &) {
        // The exception handler below turns this throw into a JSON answer.
        if (request.method != "GET" && request.method != "HEAD" && request.method != "POST")
            throw HttpError(405, "Method not allowed.");
        return httplib::Server::HandlerResponse::Unhandled;
    });

    server.set_exception_handler([](const httplib::Request &, httplib::Response &response,
                                    std::exception_ptr thrown) { answer_exception(response, thrown); });

    // Also reached for the library's own refusals (unknown path, 413, malformed request).
    server.set_error_handler([](const httplib::Request &, httplib::Response &response) {
        // httplib also comes here after answer_exception has written its message; the check keeps
        // that message from being replaced by the general one.
        if (response.body.empty())
            reply(response, response.status, {{"message", message_for(response.status)}});
    });

    server.set_logger([](const httplib::Request &request, const httplib::Response &response) {
        // Requests are logged from several worker threads; the one mutex they share keeps each
        // line whole.
        static std::mutex output;
        const std::lock_guard lock(output);
        std::cout << request.method << ' ' << printable(request.path) << " -> " << response.status
                  << std::endl;
    });
}

} // namespace demo
