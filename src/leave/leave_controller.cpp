#include "leave/leave_controller.h"

LeaveController::LeaveController(LeaveRequestRepository repository, QObject *parent)
    : Controller(parent)
    , m_repository(std::move(repository))
{
}

void LeaveController::loadLeaveRequests()
{
    show(Status::Loading);
    whenNewest(
        m_loads, m_repository.fetchLeaveRequests(),
        [this](QList<std::shared_ptr<const LeaveRequest>> requests) {
            show(Status::Loaded, std::move(requests));
        },
        [this](const Failure &failure) { fail(failure); });
}

void LeaveController::apply(const LeaveApplyForm *form)
{
    show(Status::Applying);
    // The server's answer is not used, and the list is not reloaded.
    whenDone(
        // Whole days: the terminal offers no half days.
        m_repository.applyLeave(form->startDateTime(), form->endDateTime(), false, false, form->reason()),
        [this] {
            show(Status::Applied);
            emit applied();
        },
        [this](const Failure &failure) {
            fail(failure);
            // The form hears its own outcome even when an equal failure is already shown.
            emit applicationFailed(errorMessage());
        });
}

void LeaveController::clear()
{
    show(Status::Initial);
}

void LeaveController::show(Status status, QList<std::shared_ptr<const LeaveRequest>> requests)
{
    // The list and the failure are set before the status, so a listener of statusChanged finds
    // both already matching it.
    m_requests.setRequests(std::move(requests));
    setFailure(std::nullopt);
    setStatus(status);
}

void LeaveController::fail(const Failure &failure)
{
    m_requests.setRequests({});
    setFailure(failure);
    setStatus(Status::Error);
}

void LeaveController::setStatus(Status status)
{
    // Setting the current status again emits nothing.
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}
