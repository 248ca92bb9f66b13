#pragma once

#include "auth/admin_sessions.h"
#include "auth/throttle.h"
#include "db/database.h"

#include <chrono>
#include <string>

namespace demo {

/// What the routes share; fixed once the server is bound.
struct Context {
    Database &database;
    std::string logo_png;
    std::string admin_password;
    int port;
    /// Verified when an employee code is unknown, so a wrong code costs as long as a wrong PIN.
    std::string decoy_pin_hash;
    std::chrono::seconds token_lifetime;
    /// Failed logins per employee code and per terminal.
    Throttle &login_throttle;
    /// Failed admin passwords per client address.
    Throttle &admin_throttle;
    AdminSessions &admin_sessions;
};

} // namespace demo
