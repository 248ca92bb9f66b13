#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// A leave application form: its dates and its reason. Both dates start on tomorrow; a start date may
/// be picked from today to 30 days ahead and resets the end date to itself; an end date may be picked
/// from the start date to 10 days after it. Dates outside those ranges are refused. The reason must
/// not be empty (a single space is a reason). The terminal applies for whole days only.
class LeaveApplyForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate startDate READ startDate NOTIFY datesChanged)
    Q_PROPERTY(QDate endDate READ endDate NOTIFY datesChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY datesChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY datesChanged)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY datesChanged)
    Q_PROPERTY(QDate firstStartDate READ firstStartDate CONSTANT)
    Q_PROPERTY(QDate lastStartDate READ lastStartDate CONSTANT)
    Q_PROPERTY(QDate firstEndDate READ startDate NOTIFY datesChanged)
    Q_PROPERTY(QDate lastEndDate READ lastEndDate NOTIFY datesChanged)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY reasonChanged)
    /// What keeps the form from being sent, as the person reads it; empty when it can be sent.
    Q_PROPERTY(QString problem READ problem NOTIFY reasonChanged)

public:
    /// A form opened on the day the clock reads.
    explicit LeaveApplyForm(QObject *parent = nullptr);
    /// A form opened on `today`.
    LeaveApplyForm(QDate today, QObject *parent);

    [[nodiscard]] QDate startDate() const { return m_startDate; }
    [[nodiscard]] QDate endDate() const { return m_endDate; }
    [[nodiscard]] QString startText() const;
    [[nodiscard]] QString endText() const;
    /// Calendar days from start to end, both included.
    [[nodiscard]] int dayCount() const;
    [[nodiscard]] QDate firstStartDate() const { return m_today; }
    [[nodiscard]] QDate lastStartDate() const { return m_today.addDays(30); }
    [[nodiscard]] QDate lastEndDate() const { return m_startDate.addDays(10); }

    /// Takes `date` as the start and end date; false (and no change) when it is out of range.
    Q_INVOKABLE bool pickStartDate(QDate date);
    /// Takes `date` as the end date; false (and no change) when it is out of range.
    Q_INVOKABLE bool pickEndDate(QDate date);

    /// The dates as the application sends them: local midnight of each day.
    [[nodiscard]] QDateTime startDateTime() const;
    [[nodiscard]] QDateTime endDateTime() const;

    [[nodiscard]] QString reason() const { return m_reason; }
    void setReason(const QString &reason);
    [[nodiscard]] QString problem() const;

signals:
    void datesChanged();
    void reasonChanged();

private:
    QDate m_today;
    QDate m_startDate;
    QDate m_endDate;
    QString m_reason;
};
