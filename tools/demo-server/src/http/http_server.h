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
/// that a few clients trickling their requests in do not hold up the others.
class HttpServer final : public httplib::Server {
public:
    explicit HttpServer(const RequestLimits &limits = {});

private:
    bool process_and_close_socket(socket_t sock) override;

    RequestLimits m_limits;
};

} // namespace demo
