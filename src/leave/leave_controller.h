#pragma once

#include "core/controller.h"
#include "leave/leave_apply_form.h"
#include "leave/leave_request_model.h"
#include "leave/leave_request_repository.h"

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// Loading the employee's leave requests and applying for leave, for one session at a time.
class LeaveController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the leave controller")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The list of the last load, shown while the status is Loaded.
    Q_PROPERTY(LeaveRequestModel *requests READ requests CONSTANT)

public:
    enum class Status { Initial, Loading, Loaded, Applying, Applied, Error };
    Q_ENUM(Status)

    explicit LeaveController(LeaveRequestRepository repository, QObject *parent = nullptr);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] LeaveRequestModel *requests() { return &m_requests; }

    Q_INVOKABLE void loadLeaveRequests();
    /// Sends the application that `form` holds: its dates, whole days, its reason as the remark.
    Q_INVOKABLE void apply(const LeaveApplyForm *form);

signals:
    void statusChanged(LeaveController::Status status);
    /// The server accepted an application.
    void applied();
    /// An application failed with `message`; a failing load does not raise this.
    void applicationFailed(const QString &message);

protected:
    void clear() override;

private:
    /// Moves to `status` with `requests` listed (none unless loaded) and no failure.
    void show(Status status, QList<std::shared_ptr<const LeaveRequest>> requests = {});
    void fail(const Failure &failure);
    void setStatus(Status status);

    LeaveRequestRepository m_repository;
    LeaveRequestModel m_requests;
    NewestOnly m_loads;
    Status m_status = Status::Initial;
};
