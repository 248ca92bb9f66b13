/*
 * Posts an attendance mark without a body, so the server knows the employee by the token in the
 * headers alone.
 */
#include "data/repositories/employee.repository.h"

#include "core/failure.h"
#include "core/server_request.h"

#include <stdexcept>

EmployeeRepository::EmployeeRepository(QString baseUrl)
    : m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<Json> EmployeeRepository::markAttendance() const
{
    ServerRequest request{"POST", QStringLiteral("/api/employee/mark-attendance"), HeaderSet::Employee,
                          std::nullopt, unregisteredDevice()};
    const ServerAnswer answer = co_await sendRequest(m_baseUrl, std::move(request));
    Json decoded = successBody(answer, 200, QStringLiteral("Employee not found"));
    // A 200 answer may still hold a list or null, so the type is checked before callers look up
    // members.
    if (!decoded.is_object())
        throw std::runtime_error(std::string("The attendance answer is not an object but ") +
                                 decoded.type_name());
    co_return decoded;
}
