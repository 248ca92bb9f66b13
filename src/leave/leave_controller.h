#pragma once

#include "core/controller.h"
#include "core/current_state.h"
#include "core/json.h"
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
    /// The failure's message while the status is Error, otherwise empty.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    /// The list of the last load, shown while the status is Loaded.
    Q_PROPERTY(LeaveRequestModel *requests READ requests CONSTANT)

public:
    enum class Status { Initial, Loading, Loaded, Applying, Applied, Error };
    Q_ENUM(Status)

    explicit LeaveController(LeaveRequestRepository repository, QObject *parent = nullptr);

    [[nodiscard]] Status status() const { return m_state->status; }
    [[nodiscard]] QString errorMessage() const;
    /// The failure as the server or the client described it, while the status is Error.
    [[nodiscard]] const Json &errorMap() const { return m_state->error; }
    [[nodiscard]] LeaveRequestModel *requests() { return &m_requests; }

    Q_INVOKABLE void loadLeaveRequests();
    void applyLeave(const QDateTime &fromDate, const QDateTime &toDate, bool isFromDateHalfDay,
                    bool isToDateHalfDay, const QString &remark);
    /// Sends the application that `form` holds: its dates, whole days, its reason as the remark.
    Q_INVOKABLE void apply(const LeaveApplyForm *form);

    /// Back to Initial with an empty list; the outcomes of requests under way are dropped.
    void reset();

signals:
    /// Emitted once for every new status, in order.
    void statusChanged(LeaveController::Status status);
    /// The server accepted an application.
    void applied();
    /// An application failed with `message`; a failing load does not raise this.
    void applicationFailed(const QString &message);

private:
    struct State {
        Status status = Status::Initial;
        QList<std::shared_ptr<const LeaveRequest>> requests{}; ///< while loaded; compared by identity
        Json error{};                                          ///< compared by content
        bool operator==(const State &other) const;
    };

    /// Takes `next` and announces it, unless it equals the current state.
    void setState(State next);

    LeaveRequestRepository m_repository;
    LeaveRequestModel m_requests;
    NewestOnly m_loads;
    CurrentState<State> m_state{State{}};
};
