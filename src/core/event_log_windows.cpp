#include "core/event_log.h"

#include "event_messages.h"

#include <windows.h>

namespace {

// The longest insertion string that ReportEventW takes; a longer one fails the whole event.
constexpr qsizetype longestText = 31839;

WORD eventType(QtMsgType type)
{
    switch (type) {
    case QtCriticalMsg:
    case QtFatalMsg:
        return EVENTLOG_ERROR_TYPE;
    case QtWarningMsg:
        return EVENTLOG_WARNING_TYPE;
    case QtDebugMsg:
    case QtInfoMsg:
        break;
    }
    return EVENTLOG_INFORMATION_TYPE;
}

std::wstring eventText(const QString &text)
{
    QString cut = text.left(longestText);
    // Never half of a character that takes two UTF-16 units.
    if (cut.size() < text.size() && cut.back().isHighSurrogate())
        cut.chop(1);
    return cut.toStdWString();
}

// The system's error code with its description, taken before anything else can change it.
QString lastError()
{
    const DWORD code = ::GetLastError();
    return QStringLiteral("error %1, %2").arg(code).arg(qt_error_string(static_cast<int>(code)));
}

} // namespace

EventLog::EventLog()
    : m_source(::RegisterEventSourceW(nullptr, L"Pellum"))
{
    if (m_source == nullptr)
        m_problem = QStringLiteral("the event source Pellum cannot be opened: %1").arg(lastError());
}

EventLog::~EventLog()
{
    if (m_source != nullptr)
        ::DeregisterEventSource(m_source);
}

std::optional<QString> EventLog::report(QtMsgType type, const QString &text)
{
    if (m_source == nullptr)
        return m_problem;
    const std::wstring insertion = eventText(text);
    const wchar_t *strings[] = {insertion.c_str()};
    if (!::ReportEventW(m_source, eventType(type), 0, PELLUM_EVENT_TEXT, nullptr, 1, 0, strings, nullptr))
        return QStringLiteral("an event cannot be reported: %1").arg(lastError());
    return std::nullopt;
}
