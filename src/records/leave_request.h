#pragma once

#include "core/json.h"

#include <QList>
#include <QString>

#include <memory>

/// One of the logged-in employee's leave applications, as the server lists it. The dates are kept
/// as display text ("dd-MM-yyyy"), empty when the server sent text that is no date the terminal
/// can show. Records compare by identity: share them by pointer.
class LeaveRequest {
public:
    /// Reads one record; throws a readable failure on a missing or malformed member.
    [[nodiscard]] static LeaveRequest fromJson(const Json &object);
    /// One record per element, in order; one bad element fails the whole list, except for a date
    /// that cannot be shown, which marks its record alone.
    [[nodiscard]] static QList<std::shared_ptr<const LeaveRequest>> fromList(const Json &array);

    [[nodiscard]] const QString &fromDate() const { return m_fromDate; }
    [[nodiscard]] const QString &toDate() const { return m_toDate; }
    [[nodiscard]] const QString &remark() const { return m_remark; }
    [[nodiscard]] const QString &status() const { return m_status; }
    /// Whether both dates can be shown.
    [[nodiscard]] bool datesReadable() const { return !m_fromDate.isEmpty() && !m_toDate.isEmpty(); }

private:
    QString m_fromDate;
    QString m_toDate;
    QString m_remark;
    QString m_status;
};
