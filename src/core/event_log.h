#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

/// The Windows Event Log's Application log, written as the event source "Pellum": the installer
/// registers the source with the message table of pellum.exe, whose one message is the event's text.
/// Other systems have no Event Log: nothing is registered there, and a report does nothing.
class EventLog {
public:
    EventLog();
    ~EventLog();
    EventLog(const EventLog &) = delete;
    EventLog &operator=(const EventLog &) = delete;

    /// Why no event can be reported; empty when they can, and on systems without an Event Log.
    [[nodiscard]] const QString &problem() const { return m_problem; }

    /// Reports `text` as an event: an error for critical and fatal messages, a warning for warnings,
    /// information for the rest. Why not when it could not be reported.
    [[nodiscard]] std::optional<QString> report(QtMsgType type, const QString &text);

private:
    void *m_source = nullptr; ///< the source's HANDLE on Windows
    QString m_problem;
};
