/*
 * Turns calls from the view into events and keeps the session as a single state. The invokable
 * methods only hand an event to add(); the outcome shows up later as a state change, not as a
 * return value.
 */
#pragma once

#include "core/bloc.h"
#include "data/repositories/auth.repository.h"
#include "data/repositories/employee.repository.h"
#include "features/employee/bloc/employee_event.h"
#include "features/employee/bloc/employee_state.h"

#include <QtQml/qqmlregistration.h>

/// The employee session at the terminal. Logged in exactly while the state is EmployeeLoaded.
class EmployeeBloc : public Bloc<EmployeeEvent, EmployeeState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Looked up through the application")

public:
    explicit EmployeeBloc(AuthRepository authRepository, QObject *parent = nullptr);

    [[nodiscard]] bool isLoggedIn() const;

    Q_INVOKABLE void login(const QString &code, const QString &pin) { add(EmployeeLogin{code, pin}); }
    Q_INVOKABLE void logout() { add(EmployeeLogout{}); }
    Q_INVOKABLE void markAttendance() { add(MarkAttendance{}); }

protected:
    QCoro::Task<> handle(EmployeeEvent event) override;

private:
    QCoro::Task<> _onLogin(EmployeeLogin event);
    QCoro::Task<> _onLogout();
    QCoro::Task<> _markAttendance();

    // Must stay declared before m_employeeRepository: members are built in declaration order, and
    // the constructor reads the base URL from this one.
    AuthRepository m_authRepository;
    EmployeeRepository m_employeeRepository;
};
