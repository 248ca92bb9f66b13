#pragma once

#include "db/database.h"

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
};

} // namespace demo
