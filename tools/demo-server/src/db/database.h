#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace demo {

/// One prepared statement; parameters are bound, never spliced into the SQL text.
class Statement {
public:
    Statement(sqlite3 *db, std::string_view sql);

    Statement &bind(int index, std::string_view text);
    Statement &bind(int index, std::int64_t value);
    Statement &bind_optional(int index, const std::optional<std::string> &text);

    /// Advances to the next row; false once the statement is done.
    bool step();
    /// Runs a statement that returns no rows.
    void run();

    [[nodiscard]] std::string text(int column) const;
    [[nodiscard]] std::optional<std::string> optional_text(int column) const;
    [[nodiscard]] std::int64_t integer(int column) const;

private:
    void check(int result) const;

    sqlite3 *m_db;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> m_statement;
};

class Database;

/// Exclusive use of the connection: the server's worker threads take turns through it.
class Session {
public:
    explicit Session(Database &database);

    Statement prepare(std::string_view sql);
    /// For fixed SQL text without parameters only (schema, transaction control).
    void exec(const char *fixed_sql);
    [[nodiscard]] std::int64_t last_insert_id() const;
    [[nodiscard]] int changes() const;

private:
    std::unique_lock<std::mutex> m_lock;
    sqlite3 *m_db;
};

class Database {
public:
    explicit Database(const std::filesystem::path &file);

    Session session() { return Session(*this); }

private:
    friend class Session;
    std::unique_ptr<sqlite3, int (*)(sqlite3 *)> m_db;
    std::mutex m_mutex;
};

/// Rolls back unless committed, so a failed request leaves no half-written rows.
class Transaction {
public:
    explicit Transaction(Session &session);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit();

private:
    Session &m_session;
    bool m_done = false;
};

} // namespace demo
