/*
 * Carries a request to the session; only the login holds data.
 */
#pragma once

#include <QString>

#include <variant>

struct EmployeeLogin {
    QString code;
    QString pin;
};

struct EmployeeLogout {};

struct MarkAttendance {};

using EmployeeEvent = std::variant<EmployeeLogin, EmployeeLogout, MarkAttendance>;
