/*
 * Turns session events into repository calls and reports their course as states. Each handler
 * emits a busy state, then gives a coroutine to whenDone, whose callbacks emit the outcome; all
 * failures end in EmployeeError. The busy state replaces EmployeeLoaded, so isLoggedIn is already
 * false while a logout or mark runs.
 */
#include "session/employee_bloc.h"

#include "core/failure.h"

namespace {

// Marking attendance always ends the visit: the mark, then the logout.
QCoro::Task<> markThenLogout(EmployeeRepository employees, AuthRepository auth)
{
    // The logout runs only after the mark succeeded. Both repositories are taken by value, so the
    // coroutine keeps its own copies while suspended.
    co_await employees.markAttendance();
    co_await auth.logout();
}

} // namespace

EmployeeBloc::EmployeeBloc(ApiClient &client, QObject *parent)
    : Bloc(EmployeeInitial{}, parent)
    , m_authRepository(client)
    , m_employeeRepository(client)
{
}

bool EmployeeBloc::isLoggedIn() const
{
    return std::holds_alternative<EmployeeLoaded>(state());
}

void EmployeeBloc::handle(EmployeeEvent event)
{
    // The last branch takes whatever is left, so a new event type needs its own test before it.
    if (const auto *login = std::get_if<EmployeeLogin>(&event))
        _onLogin(*login);
    else if (std::holds_alternative<EmployeeLogout>(event))
        _onLogout();
    else
        _markAttendance();
}

void EmployeeBloc::_onLogin(const EmployeeLogin &event)
{
    emitState(EmployeeLoading{});
    whenDone(
        m_authRepository.login(event.code, event.pin),
        [this](Employee employee) {
            emitState(EmployeeLoaded{std::make_shared<const Employee>(std::move(employee))});
        },
        [this](const std::exception_ptr &failure) { fail(failure); });
}

void EmployeeBloc::_onLogout()
{
    emitState(EmployeeLoading{});
    whenDone(
        m_authRepository.logout(), [this] { emitState(EmployeeUnAuthenticated{}); },
        [this](const std::exception_ptr &failure) { fail(failure); });
}

void EmployeeBloc::_markAttendance()
{
    emitState(MarkingAttendance{});
    whenDone(
        markThenLogout(m_employeeRepository, m_authRepository), [this] { emitState(AttendanceMarked{}); },
        [this](const std::exception_ptr &failure) { fail(failure); });
}

void EmployeeBloc::fail(const std::exception_ptr &failure)
{
    emitState(EmployeeError{errorMapOf(failure)});
}
