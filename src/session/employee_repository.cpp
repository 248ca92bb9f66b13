/*
 * Posts the attendance mark with the employee's headers and no body, and returns the decoded
 * answer to the caller.
 */
#include "session/employee_repository.h"

#include "core/failure.h"
#include "net/api_client.h"

#include <QCoreApplication>
#include <stdexcept>

EmployeeRepository::EmployeeRepository(ApiClient &client)
    : m_client(&client)
{
}

QCoro::Task<Json> EmployeeRepository::markAttendance() const
{
    ApiRequest request{"POST", QStringLiteral("/api/employee/mark-attendance"), HeaderSet::Employee,
                       std::nullopt, unregisteredDevice()};
    const ApiAnswer answer = co_await m_client->send(std::move(request));
    Json decoded =
        successBody(answer, 200, QCoreApplication::translate("EmployeeRepository", "Employee not found"));
    // Valid JSON of another kind, such as an array, fails here with its type in the message, so
    // callers can rely on an object.
    if (!decoded.is_object())
        throw std::runtime_error(std::string("The attendance answer is not an object but ") +
                                 decoded.type_name());
    co_return decoded;
}
