/*
 * Registers POST routes whose bodies are read under a size limit before the handler runs. The
 * content-reader form of Post makes httplib hand over the body unread, so a declared length can be
 * refused before reading starts, and the real length is checked piece by piece. A failure leaves
 * as an HttpError, and the handler is then not called.
 */
#include "http/bounded_post.h"

#include "http/json_io.h"

#include <strings.h>

#include <charconv>

namespace demo {
namespace {

const HttpError too_large(413, "The request body is too large.");

std::string read_body(const httplib::Request &request, const httplib::ContentReader &reader)
{
    if (const auto length = header(request, "Content-Length")) {
        std::size_t declared = 0;
        const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), declared);
        // A number too large for size_t is still a length, so it gets 413 just as 65537 does.
        // 65536 passes, while "12x" or an empty value goes on to the 400 below.
        if (error == std::errc::result_out_of_range || (error == std::errc() && declared > max_body_bytes))
            throw too_large;
        if (error != std::errc() || end != length->data() + length->size())
            throw HttpError(400, "Bad request.");
    } else if (strcasecmp(request.get_header_value("Transfer-Encoding").c_str(), "chunked") != 0) {
        // Neither a length nor chunks: no body (reading to the end would wait for the client to close).
        return {};
    }
    std::string body;
    bool over = false;
    const bool complete = reader([&](const char *data, std::size_t size) {
        // Checked before appending, so body never grows past the limit. Returning false also makes
        // the reader report failure, which is why over has to be tested before complete.
        over = body.size() + size > max_body_bytes;
        if (!over)
            body.append(data, size);
        return !over;
    });
    if (over)
        throw too_large;
    if (!complete)
        throw HttpError(400, "The request body could not be read.");
    return body;
}

} // namespace

void bounded_post(httplib::Server &server, const std::string &pattern, Handler handler)
{
    server.Post(pattern,
                [handler = std::move(handler)](const httplib::Request &request, httplib::Response &response,
                                               const httplib::ContentReader &reader) {
                    // The request is const, so the body is put into a copy for the handler.
                    httplib::Request with_body = request;
                    with_body.body = read_body(request, reader);
                    handler(with_body, response);
                });
}

void refuse_other_posts(httplib::Server &server)
{
    // httplib tries routes in the order they were registered, so this pattern would swallow a POST
    // route added after it.
    server.Post(".*", [](const httplib::Request &, httplib::Response &, const httplib::ContentReader &) {
        throw HttpError(404, "Not found.");
    });
}

} // namespace demo
