#pragma once

#include <QDateTime>
#include <QString>

#include <variant>

struct LoadLeaveRequests {
    /// The path the requests screen names; the repository uses its own.
    QString path;
};

struct ApplyLeave {
    QDateTime fromDate;
    QDateTime toDate;
    bool isFromDateHalfDay = false;
    bool isToDateHalfDay = false;
    QString remark;
};

using LeaveEvent = std::variant<LoadLeaveRequests, ApplyLeave>;
