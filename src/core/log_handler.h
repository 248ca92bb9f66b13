#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

/// Where the log goes besides Qt's own output.
struct LogOptions {
    /// The log file; an empty path: none; none given: the platform's own (systemLogFile()), which only
    /// Windows has.
    std::optional<QString> file;
    /// The log file's size at most, in bytes, and how many files moved aside at that size stay.
    qint64 fileCap = 2 * 1024 * 1024;
    int keptFiles = 3;
};

class LogSinks;

/// Qt's message handler while it lives: every message that the logging rules let through goes on to
/// the handler installed before (Qt's own output: stderr, the debugger on Windows without a console),
/// to the log file, one line each, and from warnings up to the Windows Event Log. A log file or Event
/// Log that fails is left off for the rest of the run, with one warning in the category pellum.log
/// through the others that says why: the log never stops the terminal. Safe from any thread.
class LogHandler {
public:
    /// Puts back the handler installed before.
    ~LogHandler();
    LogHandler(const LogHandler &) = delete;
    LogHandler &operator=(const LogHandler &) = delete;

private:
    friend LogHandler installLogHandler(const LogOptions &options);
    explicit LogHandler(const LogOptions &options);

    std::unique_ptr<LogSinks> m_sinks;
};

/// Installs the log handler; it stays installed as long as what this returns lives. One at a time.
[[nodiscard]] LogHandler installLogHandler(const LogOptions &options);
