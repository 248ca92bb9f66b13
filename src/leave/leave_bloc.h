#pragma once

#include "core/bloc.h"
#include "leave/leave_request_repository.h"
#include "leave/leave_event.h"
#include "leave/leave_state.h"

#include <QtQml/qqmlregistration.h>

/// Loading the employee's leave requests and applying for leave. Never reset: its state outlives
/// the leave screens and the employee's visit.
class LeaveBloc : public Bloc<LeaveEvent, LeaveState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Looked up through the application")

public:
    explicit LeaveBloc(LeaveRequestRepository repository, QObject *parent = nullptr);

    Q_INVOKABLE void loadLeaveRequests(const QString &path) { add(LoadLeaveRequests{path}); }
    Q_INVOKABLE void applyLeave(const QDateTime &fromDate, const QDateTime &toDate, bool isFromDateHalfDay,
                                bool isToDateHalfDay, const QString &remark)
    {
        add(ApplyLeave{fromDate, toDate, isFromDateHalfDay, isToDateHalfDay, remark});
    }

protected:
    void handle(LeaveEvent event) override;

private:
    void _loadLeaveRequests();
    void _applyLeave(const ApplyLeave &event);
    void fail(const std::exception_ptr &failure);

    LeaveRequestRepository m_repository;
};
