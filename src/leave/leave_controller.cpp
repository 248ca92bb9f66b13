#include "leave/leave_controller.h"

#include "core/display_text.h"
#include "core/failure.h"

bool LeaveController::State::operator==(const State &other) const
{
    return status == other.status && requests == other.requests && json::sameContent(error, other.error);
}

LeaveController::LeaveController(LeaveRequestRepository repository, QObject *parent)
    : Controller(parent)
    , m_repository(std::move(repository))
{
}

QString LeaveController::errorMessage() const
{
    return status() == Status::Error ? displayText::bounded(messageOf(errorMap())) : QString();
}

void LeaveController::loadLeaveRequests()
{
    setState({.status = Status::Loading});
    whenNewest(
        m_loads, m_repository.getLeaveRequests(),
        [this](QList<std::shared_ptr<const LeaveRequest>> requests) {
            setState({.status = Status::Loaded, .requests = std::move(requests)});
        },
        [this](const std::exception_ptr &failure) {
            setState({.status = Status::Error, .error = errorMapOf(failure)});
        });
}

void LeaveController::apply(const LeaveApplyForm *form)
{
    applyLeave(form->startDateTime(), form->endDateTime(), false, false, form->reason());
}

void LeaveController::applyLeave(const QDateTime &fromDate, const QDateTime &toDate, bool isFromDateHalfDay,
                                 bool isToDateHalfDay, const QString &remark)
{
    setState({.status = Status::Applying});
    // The server's answer is not used, and the list is not reloaded.
    whenDone(
        m_repository.applyLeave(fromDate, toDate, isFromDateHalfDay, isToDateHalfDay, remark),
        [this] {
            setState({.status = Status::Applied});
            emit applied();
        },
        [this](const std::exception_ptr &failure) {
            Json error = errorMapOf(failure);
            const QString message = displayText::bounded(messageOf(error));
            setState({.status = Status::Error, .error = std::move(error)});
            // The form hears its own outcome even when an equal failure is already shown.
            emit applicationFailed(message);
        });
}

void LeaveController::reset()
{
    forgetRequests();
    setState({});
}

void LeaveController::setState(State next)
{
    if (!m_state.set(std::move(next)))
        return;
    m_requests.setRequests(m_state->requests);
    emit statusChanged(status());
}
