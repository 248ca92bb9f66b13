#pragma once

#include "api_base_url.h"
#include "models/employee.model.h"

#include <QCoroTask>
#include <QString>

/// Logs an employee in and out at the terminal.
class AuthRepository {
public:
    explicit AuthRepository(QString baseUrl = QString::fromLatin1(apiBaseUrl));

    /// Stores the access token, then the employee's stored form, and returns the employee.
    [[nodiscard]] QCoro::Task<Employee> login(QString code, QString pin) const;
    /// Tells the server, then forgets the access token whatever the server answered.
    QCoro::Task<> logout() const;

    [[nodiscard]] const QString &baseUrl() const { return m_baseUrl; }

private:
    QString m_baseUrl;
};
