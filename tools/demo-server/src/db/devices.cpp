/*
 * Keeps one row per device code, where a null name means the code has been seen but not
 * registered. A contact inserts or refreshes the row and then trims the unregistered ones;
 * registration fills in the name and so takes the row out of that trimming. The name lookup treats
 * a row without a name like no row at all.
 */
#include "db/devices.h"

namespace demo {

void record_device_contact(Session &session, std::string_view code, std::string_view now)
{
    Transaction transaction(session);
    session
        .prepare("INSERT INTO devices (code, first_seen, last_seen) VALUES (?1, ?2, ?2) "
                 "ON CONFLICT (code) DO UPDATE SET last_seen = excluded.last_seen")
        .bind(1, code)
        .bind(2, now)
        .run();
    // The code just seen sorts first, because code = ?1 yields 1 for it and 0 for the others, so
    // it survives even when last_seen values tie. With 101 unnamed rows and a limit of 100, the
    // least recently seen of the others goes; named rows stay.
    session
        .prepare("DELETE FROM devices WHERE name IS NULL AND code NOT IN (SELECT code FROM devices "
                 "WHERE name IS NULL ORDER BY code = ?1 DESC, last_seen DESC, rowid DESC LIMIT ?2)")
        .bind(1, code)
        .bind(2, std::int64_t(max_unregistered_devices))
        .run();
    transaction.commit();
}

std::optional<std::string> registered_device_name(Session &session, std::string_view code)
{
    auto statement = session.prepare("SELECT name FROM devices WHERE code = ?1 AND name IS NOT NULL");
    statement.bind(1, code);
    if (!statement.step())
        return std::nullopt;
    return statement.text(0);
}

void register_device(Session &session, std::string_view code, std::string_view name, std::string_view now)
{
    // A known code only gets the new name. Its first_seen and last_seen stay, so registering does
    // not count as a contact.
    session
        .prepare("INSERT INTO devices (code, name, first_seen, last_seen) VALUES (?1, ?2, ?3, ?3) "
                 "ON CONFLICT (code) DO UPDATE SET name = excluded.name")
        .bind(1, code)
        .bind(2, name)
        .bind(3, now)
        .run();
}

std::vector<Device> list_devices(Session &session)
{
    auto statement = session.prepare(
        "SELECT code, name, first_seen, last_seen FROM devices ORDER BY last_seen DESC, code");
    std::vector<Device> devices;
    while (statement.step())
        devices.push_back(
            {statement.text(0), statement.optional_text(1), statement.text(2), statement.text(3)});
    return devices;
}

} // namespace demo
