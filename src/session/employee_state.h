#pragma once

#include "core/json.h"
#include "records/employee.h"

#include <QVariantMap>

#include <memory>
#include <variant>

struct EmployeeInitial {
    static constexpr const char *type = "EmployeeInitial";
    bool operator==(const EmployeeInitial &) const = default;
};

/// A login or a logout is under way.
struct EmployeeLoading {
    static constexpr const char *type = "EmployeeLoading";
    bool operator==(const EmployeeLoading &) const = default;
};

/// An employee is logged in. Equal only for the same record object.
struct EmployeeLoaded {
    static constexpr const char *type = "EmployeeLoaded";
    std::shared_ptr<const Employee> employee;
    bool operator==(const EmployeeLoaded &) const = default;
    [[nodiscard]] QVariantMap fields() const;
};

struct EmployeeUnAuthenticated {
    static constexpr const char *type = "EmployeeUnAuthenticated";
    bool operator==(const EmployeeUnAuthenticated &) const = default;
};

struct MarkingAttendance {
    static constexpr const char *type = "MarkingAttendance";
    bool operator==(const MarkingAttendance &) const = default;
};

/// The server accepted the mark and the employee has been logged out.
struct AttendanceMarked {
    static constexpr const char *type = "AttendanceMarked";
    bool operator==(const AttendanceMarked &) const = default;
};

/// A login, logout or attendance mark failed; `error` is an error map, compared by content.
struct EmployeeError {
    static constexpr const char *type = "EmployeeError";
    Json error;
    bool operator==(const EmployeeError &other) const { return json::sameContent(error, other.error); }
    [[nodiscard]] QVariantMap fields() const;
};

using EmployeeState = std::variant<EmployeeInitial, EmployeeLoading, EmployeeLoaded, EmployeeUnAuthenticated,
                                   MarkingAttendance, AttendanceMarked, EmployeeError>;
