#pragma once

#include "db/database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace demo {

struct Employee {
    std::string code;
    std::string name;
    std::optional<std::string> father_name;
    std::optional<std::string> gender;
    std::optional<std::string> address;
    std::optional<std::string> phone;
    std::optional<std::string> email;
    std::optional<std::string> designation;
    std::optional<std::string> country;
    std::optional<std::string> birth_date;   // YYYY-MM-DD
    std::optional<std::string> joining_date; // YYYY-MM-DD
};

struct Credentials {
    std::int64_t employee_id;
    std::string pin_hash;
};

std::int64_t insert_employee(Session &session, const Employee &employee, std::string_view pin_hash);

std::optional<Credentials> find_credentials(Session &session, std::string_view code);

/// Throws when no employee has this id: callers hold an id the database gave them.
Employee employee_by_id(Session &session, std::int64_t id);

} // namespace demo
