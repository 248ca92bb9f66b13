#pragma once

#include <httplib.h>

namespace demo {

/// The rules every route shares: JSON answers for every failure, no exception escaping a handler, no body
/// read for a method that takes none here, one log line per request. Call before adding the routes.
void configure_server(httplib::Server &server);

} // namespace demo
