#pragma once

#include "http/connection_stream.h"

#include <httplib.h>

#include <string_view>

namespace demo {

// The limits need one hook that cpp-httplib keeps private: process_and_close_socket, the only place
// where a connection's stream can be replaced. Its signature is this version's, so the build stops
// on any other until the hook has been checked there; test_requests_must_arrive_in_time
// (tests/test_service_limits.py) fails if the hook is no longer called.
static_assert(std::string_view(CPPHTTPLIB_VERSION) == "0.11.4",
              "HttpServer overrides a private virtual of cpp-httplib 0.11.4: check it against this version");

/// httplib's server, serving one request per connection through a ConnectionStream, with enough workers
/// that a few clients trickling their requests in do not hold up the others, and a listen queue long
/// enough for many terminals connecting at once.
class HttpServer final : public httplib::Server {
public:
    explicit HttpServer(const RequestLimits &limits = {});

    /// Binds to 127.0.0.1 on `port`, or on a free port when it is 0: the port, or -1 when it cannot be
    /// bound. Throws std::system_error when the listen queue cannot be lengthened.
    int bind_loopback(int port);

private:
    bool process_and_close_socket(socket_t sock) override;

    RequestLimits m_limits;
    socket_t m_listener = INVALID_SOCKET; // the socket httplib last set up to listen on
};

} // namespace demo
