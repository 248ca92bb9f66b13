#pragma once

#include <QDateTime>
#include <QLatin1String>
#include <QString>
#include <QtGlobal>

/// How a log message is written out: the same text wherever it goes, one line per message.
namespace logLine {

/// "debug", "info", "warning", "critical" or "fatal".
[[nodiscard]] QLatin1String levelName(QtMsgType type);

/// The category and the message, on one line: the text of an event in the Windows Event Log. Line
/// breaks and other control characters are written as escapes (`\n`, `\x1b`), so that no message can
/// end its line early or pass for another line, nor drive the terminal that shows the log.
[[nodiscard]] QString text(const char *category, const QString &message);

/// The end of each line of the log file: CR LF on Windows, whose Notepad before Windows 10 1809 shows
/// a line feed alone as no break at all; a line feed elsewhere.
#ifdef Q_OS_WIN
inline constexpr char end[] = "\r\n";
#else
inline constexpr char end[] = "\n";
#endif

/// One line of the log file, without its end: `when` in ISO 8601 with milliseconds and its offset
/// from UTC, the level, then text().
[[nodiscard]] QString line(const QDateTime &when, QtMsgType type, const char *category,
                           const QString &message);

} // namespace logLine
