/*
 * Wraps one SQLite connection and turns its error codes into exceptions. Worker threads share the
 * connection: a Session holds the mutex for as long as it lives, and statements and transactions
 * are made through it. A Statement keeps no lock of its own, so it must be used only while its
 * Session is alive.
 */
#include "db/database.h"

#include <iostream>
#include <stdexcept>

namespace demo {
namespace {

[[noreturn]] void fail(sqlite3 *db, const std::string &what)
{
    // sqlite3_errmsg() describes the latest call on the connection, so this must run before any
    // other call on it.
    throw std::runtime_error("database: " + what + ": " + sqlite3_errmsg(db));
}

sqlite3 *open(const std::filesystem::path &file)
{
    sqlite3 *db = nullptr;
    const int result =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. Its message is copied
        // before the close, which frees it.
        const std::string message = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        sqlite3_close(db);
        throw std::runtime_error("database: cannot open " + file.string() + ": " + message);
    }
    return db;
}

} // namespace

Statement::Statement(sqlite3 *db, std::string_view sql)
    : m_db(db)
    , m_statement(nullptr, sqlite3_finalize)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        fail(db, "prepare");
    m_statement.reset(statement);
}

Statement &Statement::bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away before
    // step().
    check(sqlite3_bind_text(m_statement.get(), index, text.data(), int(text.size()), SQLITE_TRANSIENT));
    return *this;
}

Statement &Statement::bind(int index, std::int64_t value)
{
    check(sqlite3_bind_int64(m_statement.get(), index, value));
    return *this;
}

Statement &Statement::bind_optional(int index, const std::optional<std::string> &text)
{
    if (text)
        return bind(index, std::string_view(*text));
    check(sqlite3_bind_null(m_statement.get(), index));
    return *this;
}

bool Statement::step()
{
    const int result = sqlite3_step(m_statement.get());
    if (result == SQLITE_ROW)
        return true;
    if (result == SQLITE_DONE)
        return false;
    fail(m_db, "step");
}

void Statement::run()
{
    while (step()) {
    }
}

std::string Statement::text(int column) const
{
    auto value = optional_text(column);
    if (!value)
        throw std::runtime_error("database: unexpected NULL in column " + std::to_string(column));
    return *value;
}

std::optional<std::string> Statement::optional_text(int column) const
{
    // The text is fetched before its size, since sqlite3_column_bytes() reports the length of the
    // converted value. Using that size also keeps any embedded NUL.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement.get(), column));
    if (text == nullptr)
        return std::nullopt;
    return std::string(text, std::size_t(sqlite3_column_bytes(m_statement.get(), column)));
}

std::int64_t Statement::integer(int column) const
{
    // A NULL column reads as 0 here, whereas text() throws on one.
    return sqlite3_column_int64(m_statement.get(), column);
}

void Statement::check(int result) const
{
    if (result != SQLITE_OK)
        fail(m_db, "bind");
}

// Waits until any other Session has ended. The mutex is not recursive, so a thread must not open a
// second Session while it holds one.
Session::Session(Database &database)
    : m_lock(database.m_mutex)
    , m_db(database.m_db.get())
{
}

Statement Session::prepare(std::string_view sql)
{
    return Statement(m_db, sql);
}

void Session::exec(const char *fixed_sql)
{
    if (sqlite3_exec(m_db, fixed_sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(m_db, "exec");
}

std::int64_t Session::last_insert_id() const
{
    // The value belongs to the connection, so read it in the same Session as the insert, before
    // another thread can insert.
    return sqlite3_last_insert_rowid(m_db);
}

int Session::changes() const
{
    return sqlite3_changes(m_db);
}

Database::Database(const std::filesystem::path &file)
    : m_db(open(file), sqlite3_close)
{
    Session session(*this);
    // SQLite keeps this setting per connection and not in the file, so it is set at each opening.
    session.exec("PRAGMA foreign_keys = ON");
}

Transaction::Transaction(Session &session)
    : m_session(session)
{
    // IMMEDIATE takes the write lock now rather than at the first write. SQLite does not nest
    // BEGIN, so a Session can have one Transaction at a time.
    m_session.exec("BEGIN IMMEDIATE");
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        m_session.exec("ROLLBACK");
    } catch (const std::exception &error) {
        // A destructor cannot throw; say so rather than lose it.
        std::cerr << error.what() << '\n';
    }
}

void Transaction::commit()
{
    m_session.exec("COMMIT");
    // Set only after COMMIT has succeeded; if it throws, the destructor still tries to roll back.
    m_done = true;
}

} // namespace demo
