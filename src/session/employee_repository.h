#pragma once

#include "core/json.h"

#include <QCoroTask>

class ApiClient;
#include <QString>

/// Attendance requests of the employee who is logged in.
class EmployeeRepository {
public:
    /// Sends its requests through `client`, which must outlive it.
    explicit EmployeeRepository(ApiClient &client);

    /// Asks the server to record a check-in or check-out, which it decides; returns its answer.
    [[nodiscard]] QCoro::Task<Json> markAttendance() const;

private:
    ApiClient *m_client;
};
