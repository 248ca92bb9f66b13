#pragma once

#include "api_base_url.h"
#include "core/json.h"

#include <QCoroTask>
#include <QString>

/// Attendance requests of the employee who is logged in.
class EmployeeRepository {
public:
    explicit EmployeeRepository(QString baseUrl = QString::fromLatin1(apiBaseUrl));

    /// Asks the server to record a check-in or check-out, which it decides; returns its answer.
    [[nodiscard]] QCoro::Task<Json> markAttendance() const;

private:
    QString m_baseUrl;
};
