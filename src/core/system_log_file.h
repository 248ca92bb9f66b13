#pragma once

#include <QString>

/// The log file where the platform's administrators look: %ProgramData%\Tarnwick\Pellum\logs\pellum.log
/// on Windows, none on Linux (the journal holds the log there, and a file is the site's choice).
struct SystemLogFile {
    QString path;    ///< empty when there is none, or when it cannot be found
    QString problem; ///< why it cannot be found; empty otherwise
};

[[nodiscard]] SystemLogFile systemLogFile();
