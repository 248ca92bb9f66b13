#pragma once

#include "core/bloc.h"
#include "session/auth_repository.h"
#include "session/employee_repository.h"
#include "session/employee_event.h"
#include "session/employee_state.h"

#include <QtQml/qqmlregistration.h>

/// The employee session at the terminal. Logged in exactly while the state is EmployeeLoaded.
class EmployeeBloc : public Bloc<EmployeeEvent, EmployeeState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Looked up through the application")

public:
    /// Sends its requests through `client`, which must outlive it.
    explicit EmployeeBloc(ApiClient &client, QObject *parent = nullptr);

    [[nodiscard]] bool isLoggedIn() const;

    Q_INVOKABLE void login(const QString &code, const QString &pin) { add(EmployeeLogin{code, pin}); }
    Q_INVOKABLE void logout() { add(EmployeeLogout{}); }
    Q_INVOKABLE void markAttendance() { add(MarkAttendance{}); }

protected:
    void handle(EmployeeEvent event) override;

private:
    void _onLogin(const EmployeeLogin &event);
    void _onLogout();
    void _markAttendance();
    void fail(const std::exception_ptr &failure);

    AuthRepository m_authRepository;
    EmployeeRepository m_employeeRepository;
};
