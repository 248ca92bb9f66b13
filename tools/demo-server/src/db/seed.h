#pragma once

#include "db/database.h"

#include <string>
#include <vector>

namespace demo {

/// Who can log in on a freshly seeded database; printed at start so people can try the terminal.
struct DemoLogin {
    std::string code;
    std::string pin;
    std::string name;
    std::string designation;
};

std::vector<DemoLogin> demo_logins();

/// Fills a database that has no employees yet with demo data; true when it did.
bool seed_if_empty(Session &session);

} // namespace demo
