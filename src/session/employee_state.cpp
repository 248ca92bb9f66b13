/*
 * Turns the session states that carry data into maps of named values.
 */
#include "session/employee_state.h"

#include "core/failure.h"

namespace {

QVariant textOrNull(const std::optional<QString> &text)
{
    // An absent text becomes an invalid QVariant, so its key stays in the map and differs from an
    // empty text.
    return text ? QVariant(*text) : QVariant();
}

} // namespace

QVariantMap EmployeeLoaded::fields() const
{
    return {
        {QStringLiteral("name"), textOrNull(employee->name())},
        {QStringLiteral("code"), textOrNull(employee->code())},
        {QStringLiteral("designation"), textOrNull(employee->designation())},
        {QStringLiteral("isCheckedIn"), employee->isCheckedIn()},
    };
}

QVariantMap EmployeeError::fields() const
{
    return {{QStringLiteral("message"), messageOf(error)}};
}
