#pragma once

#include "core/json.h"

#include <QDateTime>
#include <QList>

#include <optional>

/// One attendance entry of an employee, as the server reports it.
class Attendance {
public:
    /// Reads one entry; "date" is checked but not kept. Throws on a malformed member.
    [[nodiscard]] static Attendance fromJson(const Json &object);
    /// One entry per element of a JSON array, in order; null or empty gives an empty list.
    [[nodiscard]] static QList<Attendance> fromList(const Json &array);

    [[nodiscard]] const std::optional<QDateTime> &checkInTime() const { return m_checkInTime; }
    [[nodiscard]] const std::optional<QDateTime> &checkOutTime() const { return m_checkOutTime; }

private:
    std::optional<QDateTime> m_checkInTime;
    std::optional<QDateTime> m_checkOutTime;
};
