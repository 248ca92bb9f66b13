/*
 * Brings a database to the current set of tables and columns, and can run again on the same file
 * because existing objects are left alone. The script creates what is missing, then a column check
 * upgrades a tokens table that predates expiry. That order matters, since the ALTER needs the
 * table to exist; on a new file the script has already added the column and the check finds
 * nothing to do.
 */
#include "db/schema.h"

namespace demo {
namespace {

bool has_column(Session &session, std::string_view table, std::string_view column)
{
    auto statement = session.prepare("SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2");
    statement.bind(1, table).bind(2, column);
    return statement.step();
}

} // namespace

void create_schema(Session &session)
{
    // IF NOT EXISTS compares names, not definitions: a column added to a CREATE TABLE here does
    // not reach a file that already has the table and needs its own ALTER, as expires_at has
    // below. A changed view would likewise have to be dropped first. SQLite accepts a new NOT NULL
    // column only with a non-null default, hence DEFAULT 0.
    session.exec(R"sql(
CREATE TABLE IF NOT EXISTS devices (
    code       TEXT PRIMARY KEY,
    name       TEXT,
    first_seen TEXT NOT NULL,
    last_seen  TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS employees (
    id           INTEGER PRIMARY KEY,
    code         TEXT NOT NULL UNIQUE,
    pin_hash     TEXT NOT NULL,
    name         TEXT NOT NULL,
    father_name  TEXT,
    gender       TEXT,
    address      TEXT,
    phone        TEXT,
    email        TEXT,
    designation  TEXT,
    country      TEXT,
    birth_date   TEXT,
    joining_date TEXT
);
CREATE TABLE IF NOT EXISTS tokens (
    hash        TEXT PRIMARY KEY,
    employee_id INTEGER NOT NULL REFERENCES employees(id),
    device_code TEXT NOT NULL,
    created_at  TEXT NOT NULL,
    expires_at  INTEGER NOT NULL DEFAULT 0 -- Unix seconds
);
CREATE TABLE IF NOT EXISTS attendance (
    id          INTEGER PRIMARY KEY,
    employee_id INTEGER NOT NULL REFERENCES employees(id),
    date        TEXT NOT NULL,
    check_in    TEXT NOT NULL,
    check_out   TEXT
);
CREATE TABLE IF NOT EXISTS leave_requests (
    id            INTEGER PRIMARY KEY,
    employee_id   INTEGER NOT NULL REFERENCES employees(id),
    from_date     TEXT NOT NULL,
    to_date       TEXT NOT NULL,
    from_half_day INTEGER NOT NULL,
    to_half_day   INTEGER NOT NULL,
    remark        TEXT NOT NULL,
    status        TEXT NOT NULL CHECK (status IN ('pending', 'approved', 'rejected')),
    action_by     TEXT,
    action_remark TEXT,
    created_at    TEXT NOT NULL
);
CREATE VIEW IF NOT EXISTS leave_request_rows AS
    SELECT leave_requests.id, leave_requests.employee_id, employees.code AS employee_code,
           employees.name AS employee_name, from_date, to_date, from_half_day, to_half_day, remark, status,
           action_by, action_remark, created_at
    FROM leave_requests JOIN employees ON employees.id = leave_requests.employee_id;
CREATE TABLE IF NOT EXISTS announcements (
    id          INTEGER PRIMARY KEY,
    title       TEXT NOT NULL,
    description TEXT NOT NULL,
    updated_at  TEXT NOT NULL
);
)sql");
    // Files from before tokens expired: their tokens count as expired (0), so those terminals log in again.
    if (!has_column(session, "tokens", "expires_at"))
        session.exec("ALTER TABLE tokens ADD COLUMN expires_at INTEGER NOT NULL DEFAULT 0");
}

} // namespace demo
