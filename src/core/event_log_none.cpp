#include "core/event_log.h"

EventLog::EventLog() = default;

EventLog::~EventLog() = default;

std::optional<QString> EventLog::report(QtMsgType, const QString &)
{
    return std::nullopt;
}
