#pragma once

#include "http/connection_stream.h"

#include <httplib.h>

namespace demo {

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
