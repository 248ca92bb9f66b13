#pragma once

#include <httplib.h>

#include <cstddef>
#include <functional>
#include <string>

namespace demo {

/// Largest request body accepted; larger ones are answered 413.
constexpr std::size_t max_body_bytes = 64 * 1024;

using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

/// Registers a POST route whose handler sees the body in request.body. The body is counted while it is
/// read, chunked or not: one longer than max_body_bytes is answered 413 without reading the rest.
void bounded_post(httplib::Server &server, const std::string &pattern, Handler handler);

/// Answers 404 to every POST that no route took, without reading its body. Register it last.
void refuse_other_posts(httplib::Server &server);

} // namespace demo
