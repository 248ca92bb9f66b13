/*
 * Stores tokens by hash and answers which employee a token stands for. A token counts only if its
 * hash and device code both match, its expiry lies ahead and the device is still registered. The
 * current time comes from the caller, in Unix seconds for the expiry checks.
 */
#include "db/tokens.h"

namespace demo {

void insert_token(Session &session, std::string_view token_hash, std::int64_t employee_id,
                  std::string_view device_code, std::string_view now, std::int64_t expires_at)
{
    session
        .prepare("INSERT INTO tokens (hash, employee_id, device_code, created_at, expires_at) "
                 "VALUES (?1, ?2, ?3, ?4, ?5)")
        .bind(1, token_hash)
        .bind(2, employee_id)
        .bind(3, device_code)
        .bind(4, now)
        .bind(5, expires_at)
        .run();
}

std::optional<std::int64_t> token_employee(Session &session, std::string_view token_hash,
                                           std::string_view device_code, std::int64_t now)
{
    // The join drops tokens whose device row is gone or has no name, without any change to the
    // token itself. A token that expires at 1000 is found at 999 but not at 1000.
    auto statement = session.prepare("SELECT tokens.employee_id FROM tokens JOIN devices "
                                     "ON devices.code = tokens.device_code AND devices.name IS NOT NULL "
                                     "WHERE tokens.hash = ?1 AND tokens.device_code = ?2 "
                                     "AND tokens.expires_at > ?3");
    statement.bind(1, token_hash).bind(2, device_code).bind(3, now);
    if (!statement.step())
        return std::nullopt;
    return statement.integer(0);
}

void delete_token(Session &session, std::string_view token_hash)
{
    session.prepare("DELETE FROM tokens WHERE hash = ?1").bind(1, token_hash).run();
}

void delete_expired_tokens(Session &session, std::int64_t now)
{
    // The exact complement of the > in token_employee, so this removes only tokens that the lookup
    // already refuses.
    session.prepare("DELETE FROM tokens WHERE expires_at <= ?1").bind(1, now).run();
}

} // namespace demo
