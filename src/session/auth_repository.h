#pragma once

#include "records/employee.h"

#include <QCoroTask>

class ApiClient;
#include <QString>

/// Logs an employee in and out at the terminal.
class AuthRepository {
public:
    /// Sends its requests through `client`, which must outlive it.
    explicit AuthRepository(ApiClient &client);

    /// Stores the access token, then the employee's stored form, and returns the employee.
    [[nodiscard]] QCoro::Task<Employee> login(QString code, QString pin) const;
    /// Tells the server once, then forgets the access token and the employee's stored copy, whatever
    /// the server answered and even when it could not be reached; in that case it then raises the
    /// request's failure, with the session already ended.
    QCoro::Task<> logout() const;

private:
    ApiClient *m_client;
};
