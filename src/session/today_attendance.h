#pragma once

#include "records/attendance.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// The logged-in employee's attendance of today in one line, kept current minute by minute on the
/// application's clock.
class TodayAttendance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The session owns today's attendance")
    /// "Checked in at 09:02 AM · 3 h 12 min", "Checked out at 05:31 PM", or empty.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit TodayAttendance(QObject *parent = nullptr);

    /// The line for `entries` at the local time `now`. An open entry wins, the latest check-in
    /// first, whatever its day (a night shift stays checked in past midnight), with the time since
    /// it; otherwise the latest check-out of today; otherwise nothing.
    [[nodiscard]] static QString describe(const QList<Attendance> &entries, const QDateTime &now);

    [[nodiscard]] QString text() const { return m_text; }

    /// The entries to describe from now on; an empty list clears the line and stops the updates.
    void setEntries(QList<Attendance> entries);

signals:
    void textChanged();

private:
    void refresh();

    QList<Attendance> m_entries;
    QString m_text;
    QTimer m_nextMinute; ///< fires when the clock's minute changes, while there are entries
};
