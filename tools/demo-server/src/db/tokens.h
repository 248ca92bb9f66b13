#pragma once

#include "db/database.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace demo {

/// Tokens are kept only as hashes, bound to the terminal they were issued on, until they expire (Unix
/// seconds).
void insert_token(Session &session, std::string_view token_hash, std::int64_t employee_id,
                  std::string_view device_code, std::string_view now, std::int64_t expires_at);

/// The employee of an unexpired token issued on this terminal, while the terminal is still registered.
std::optional<std::int64_t> token_employee(Session &session, std::string_view token_hash,
                                           std::string_view device_code, std::int64_t now);

void delete_token(Session &session, std::string_view token_hash);

void delete_expired_tokens(Session &session, std::int64_t now);

} // namespace demo
