#pragma once

#include "core/json.h"
#include "records/leave_request.h"

#include <QCoroTask>

class ApiClient;
#include <QDateTime>
#include <QString>

/// The logged-in employee's leave: applying, and listing the applications.
class LeaveRequestRepository {
public:
    /// Sends its requests through `client`, which must outlive it.
    explicit LeaveRequestRepository(ApiClient &client);

    /// Sends an application; any 2xx answer, whatever its body, means the server accepted it.
    [[nodiscard]] QCoro::Task<> applyLeave(QDateTime fromDate, QDateTime toDate, bool isFromDateHalfDay,
                                           bool isToDateHalfDay, QString remark) const;
    /// The employee's leave requests, in the server's order.
    [[nodiscard]] QCoro::Task<QList<std::shared_ptr<const LeaveRequest>>> fetchLeaveRequests() const;

private:
    ApiClient *m_client;
};
