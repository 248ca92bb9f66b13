#pragma once

#include "db/database.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace demo {

/// Tokens are kept only as hashes, bound to the terminal they were issued on.
void insert_token(Session &session, std::string_view token_hash, std::int64_t employee_id,
                  std::string_view device_code, std::string_view now);

/// The employee of a token issued on this terminal, while the terminal is still registered.
std::optional<std::int64_t> token_employee(Session &session, std::string_view token_hash,
                                           std::string_view device_code);

void delete_token(Session &session, std::string_view token_hash);

} // namespace demo
