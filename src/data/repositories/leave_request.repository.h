#pragma once

#include "api_base_url.h"
#include "core/json.h"
#include "models/leave_request.model.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

/// The logged-in employee's leave: applying, and listing the applications.
class LeaveRequestRepository {
public:
    explicit LeaveRequestRepository(QString baseUrl = QString::fromLatin1(apiBaseUrl));

    /// Sends an application; only a 201 answer with a JSON object counts as accepted.
    [[nodiscard]] QCoro::Task<Json> applyLeave(QDateTime fromDate, QDateTime toDate, bool isFromDateHalfDay,
                                               bool isToDateHalfDay, QString remark) const;
    /// The employee's leave requests, in the server's order.
    [[nodiscard]] QCoro::Task<QList<std::shared_ptr<const LeaveRequest>>> getLeaveRequests() const;

private:
    QString m_baseUrl;
};
