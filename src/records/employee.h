#pragma once

#include "core/json.h"
#include "records/attendance.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

/// The employee logged in at the terminal. Records compare by identity: share them by pointer.
class Employee {
public:
    /// Reads the login answer's shape: the record under "employee", the entries under "attendance".
    /// Throws a readable failure on any malformed member.
    [[nodiscard]] static Employee fromJson(const Json &object);

    /// The stored form: {"employee": {...}} with dates as "yyyy-MM-dd" and no attendance.
    [[nodiscard]] Json toJson() const;

    /// True when some entry has a check-in time and no check-out time.
    [[nodiscard]] bool isCheckedIn() const;

    [[nodiscard]] const std::optional<QString> &name() const { return m_name; }
    [[nodiscard]] const std::optional<QString> &fatherName() const { return m_fatherName; }
    [[nodiscard]] const std::optional<QString> &gender() const { return m_gender; }
    [[nodiscard]] const std::optional<QString> &address() const { return m_address; }
    [[nodiscard]] const std::optional<QString> &phone() const { return m_phone; }
    [[nodiscard]] const std::optional<QString> &email() const { return m_email; }
    [[nodiscard]] const std::optional<QString> &designation() const { return m_designation; }
    [[nodiscard]] const std::optional<QString> &code() const { return m_code; }
    [[nodiscard]] const std::optional<QString> &country() const { return m_country; }
    [[nodiscard]] const std::optional<QDateTime> &birthDate() const { return m_birthDate; }
    [[nodiscard]] const std::optional<QDateTime> &joiningDate() const { return m_joiningDate; }
    [[nodiscard]] const QList<Attendance> &attendance() const { return m_attendance; }

private:
    std::optional<QString> m_name;
    std::optional<QString> m_fatherName;
    std::optional<QString> m_gender;
    std::optional<QString> m_address;
    std::optional<QString> m_phone;
    std::optional<QString> m_email;
    std::optional<QString> m_designation;
    std::optional<QString> m_code;
    std::optional<QString> m_country;
    std::optional<QDateTime> m_birthDate;
    std::optional<QDateTime> m_joiningDate;
    QList<Attendance> m_attendance;
};
