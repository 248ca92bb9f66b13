/*
 * Runs the employee's login, logout and attendance marking as coroutines that report their outcome
 * through emitted states. The dispatcher picks one coroutine per event, and each emits its
 * in-progress state first, then a success state or EmployeeError. Exceptions from the repositories
 * are caught and end in that error state.
 */
#include "features/employee/bloc/employee_bloc.h"

#include "core/failure.h"

EmployeeBloc::EmployeeBloc(AuthRepository authRepository, QObject *parent)
    : Bloc(EmployeeInitial{}, parent)
    , m_authRepository(std::move(authRepository))
    , m_employeeRepository(m_authRepository.baseUrl())
{
}

bool EmployeeBloc::isLoggedIn() const
{
    return std::holds_alternative<EmployeeLoaded>(state());
}

QCoro::Task<> EmployeeBloc::handle(EmployeeEvent event)
{
    if (auto *login = std::get_if<EmployeeLogin>(&event))
        return _onLogin(std::move(*login));
    if (std::holds_alternative<EmployeeLogout>(event))
        return _onLogout();
    // Whatever is neither login nor logout lands here, so a new event type needs its own branch
    // above.
    return _markAttendance();
}

// Takes the event by value so that the code and PIN live in the coroutine's frame while the login
// is awaited.
QCoro::Task<> EmployeeBloc::_onLogin(EmployeeLogin event)
{
    emitState(EmployeeLoading{});
    try {
        auto employee =
            std::make_shared<const Employee>(co_await m_authRepository.login(event.code, event.pin));
        emitState(EmployeeLoaded{std::move(employee)});
    } catch (...) {
        emitState(EmployeeError{errorMapOf(std::current_exception())});
    }
}

QCoro::Task<> EmployeeBloc::_onLogout()
{
    emitState(EmployeeLoading{});
    try {
        co_await m_authRepository.logout();
        emitState(EmployeeUnAuthenticated{});
    } catch (...) {
        emitState(EmployeeError{errorMapOf(std::current_exception())});
    }
}

QCoro::Task<> EmployeeBloc::_markAttendance()
{
    emitState(MarkingAttendance{});
    try {
        co_await m_employeeRepository.markAttendance();
        // Marking attendance always ends the visit.
        co_await m_authRepository.logout();
        emitState(AttendanceMarked{});
    } catch (...) {
        emitState(EmployeeError{errorMapOf(std::current_exception())});
    }
}
