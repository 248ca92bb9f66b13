/*
 * Carries out leave events by calling the repository and emitting states. A load goes from
 * LeaveLoading to LeaveLoaded, an application from LeaveApplying to LeaveApplied, and a failure of
 * either ends in LeaveError.
 */
#include "leave/leave_bloc.h"

#include "core/failure.h"

LeaveBloc::LeaveBloc(LeaveRequestRepository repository, QObject *parent)
    : Bloc(LeaveInitial{}, parent)
    , m_repository(std::move(repository))
{
}

void LeaveBloc::handle(LeaveEvent event)
{
    // Every event but ApplyLeave loads the list.
    if (const auto *apply = std::get_if<ApplyLeave>(&event))
        _applyLeave(*apply);
    else
        _loadLeaveRequests();
}

void LeaveBloc::_loadLeaveRequests()
{
    emitState(LeaveLoading{});
    whenDone(
        m_repository.getLeaveRequests(),
        [this](QList<std::shared_ptr<const LeaveRequest>> requests) {
            emitState(LeaveLoaded{std::move(requests)});
        },
        [this](const std::exception_ptr &failure) { fail(failure); });
}

// The event is only borrowed, while the request may outlast it: the repository takes its arguments
// by value, so its task holds copies.
void LeaveBloc::_applyLeave(const ApplyLeave &event)
{
    emitState(LeaveApplying{});
    // The server's answer is not used, and the list is not reloaded.
    whenDone(
        m_repository.applyLeave(event.fromDate, event.toDate, event.isFromDateHalfDay, event.isToDateHalfDay,
                                event.remark),
        [this] { emitState(LeaveApplied{}); }, [this](const std::exception_ptr &failure) { fail(failure); });
}

void LeaveBloc::fail(const std::exception_ptr &failure)
{
    emitState(LeaveError{errorMapOf(failure)});
}
