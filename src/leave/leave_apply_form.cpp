#include "leave/leave_apply_form.h"

#include "components/clock.h"
#include "core/locale_format.h"

LeaveApplyForm::LeaveApplyForm(QObject *parent)
    : LeaveApplyForm(Clock::today(), parent)
{
}

LeaveApplyForm::LeaveApplyForm(QDate today, QObject *parent)
    : QObject(parent)
    , m_today(today)
    , m_startDate(today.addDays(1))
    , m_endDate(today.addDays(1))
{
}

QString LeaveApplyForm::startText() const
{
    return localeFormat::shortDate(m_startDate);
}

QString LeaveApplyForm::endText() const
{
    return localeFormat::shortDate(m_endDate);
}

int LeaveApplyForm::dayCount() const
{
    // Both ends count: from the 10th to the 12th daysTo() gives 2, so the result is 3; a single
    // day gives 1.
    return static_cast<int>(m_startDate.daysTo(m_endDate)) + 1;
}

bool LeaveApplyForm::pickStartDate(QDate date)
{
    if (!date.isValid() || date < firstStartDate() || date > lastStartDate())
        return false;
    m_startDate = date;
    // The old end could lie before the new start or over 10 days after it, so it is reset along
    // with it.
    m_endDate = date;
    emit datesChanged();
    return true;
}

bool LeaveApplyForm::pickEndDate(QDate date)
{
    if (!date.isValid() || date < m_startDate || date > lastEndDate())
        return false;
    m_endDate = date;
    emit datesChanged();
    return true;
}

QDateTime LeaveApplyForm::startDateTime() const
{
    return QDateTime(m_startDate, QTime(0, 0));
}

QDateTime LeaveApplyForm::endDateTime() const
{
    return QDateTime(m_endDate, QTime(0, 0));
}

void LeaveApplyForm::setReason(const QString &reason)
{
    if (reason == m_reason)
        return;
    m_reason = reason;
    emit reasonChanged();
}

QString LeaveApplyForm::problem() const
{
    return m_reason.isEmpty() ? tr("Please enter reason for leave.") : QString();
}
