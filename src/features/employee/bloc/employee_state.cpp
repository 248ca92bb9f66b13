/*
 * Lays out the loaded and failed employee states as maps of named values.
 */
#include "features/employee/bloc/employee_state.h"

namespace {

// An absent text becomes an invalid QVariant, which keeps it distinct from an empty string.
QVariant textOrNull(const std::optional<QString> &text)
{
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
    // A string message is used as it is, without JSON quotes; one of another type is dumped as
    // JSON, and a missing one is dumped as null.
    const auto message = error.find("message");
    const QString text = message != error.end() && message->is_string()
                             ? QString::fromStdString(message->get<std::string>())
                             : json::dump(message != error.end() ? *message : Json(nullptr));
    return {{QStringLiteral("message"), text}};
}
