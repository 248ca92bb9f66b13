#pragma once

#include "db/database.h"

#include <httplib.h>

#include <cstddef>

namespace demo {

/// Largest request body accepted; larger ones are answered 413.
constexpr std::size_t max_body_bytes = 64 * 1024;

/// The rules every route shares: body limit, JSON answers for every failure, no exception escaping a
/// handler, terminals' contacts recorded for the admin page, one log line per request.
void configure_server(httplib::Server &server, Database &database);

} // namespace demo
