/*
 * Presents a month as 42 consecutive days and computes what each one shows on demand. No cell is
 * stored: dateAt() turns a row into a date counted from the shown month, and data() compares that
 * date with the range, the cursor and the selection. So a change to any of these ends in
 * changed(), which has the view read the days again. The range setters leave cursor and month
 * alone; reset() places them, and until there is a cursor, moving it does nothing.
 */
#include "components/calendar_month_model.h"

#include "components/clock.h"
#include "core/locale_format.h"

#include <algorithm>

namespace {

QDate firstOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

} // namespace

CalendarMonthModel::CalendarMonthModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_shownMonth(firstOfMonth(Clock::today()))
    , m_firstDayOfWeek(localeFormat::firstDayOfWeek())
{
    for (int column = 0; column < 7; ++column) {
        // Qt numbers the days 1 (Monday) to 7 (Sunday), so the wrap is done from zero: starting at
        // 7, columns 0 and 1 give 7 and 1.
        const int day = (m_firstDayOfWeek - 1 + column) % 7 + 1;
        m_weekdayNames << localeFormat::weekdayName(day);
        m_weekdayInitials << localeFormat::weekdayInitial(day);
    }
}

void CalendarMonthModel::setFirstDate(QDate date)
{
    if (date == m_firstDate)
        return;
    m_firstDate = date;
    emit rangeChanged();
    changed({PickableRole});
}

void CalendarMonthModel::setLastDate(QDate date)
{
    if (date == m_lastDate)
        return;
    m_lastDate = date;
    emit rangeChanged();
    changed({PickableRole});
}

QString CalendarMonthModel::title() const
{
    return localeFormat::monthAndYear(m_shownMonth);
}

bool CalendarMonthModel::hasPreviousMonth() const
{
    return m_firstDate.isValid() && m_shownMonth > firstOfMonth(m_firstDate);
}

bool CalendarMonthModel::hasNextMonth() const
{
    return m_lastDate.isValid() && m_shownMonth < firstOfMonth(m_lastDate);
}

QString CalendarMonthModel::headline() const
{
    const QDate shown = m_selected.isValid() ? m_selected : m_hovered;
    return shown.isValid() ? localeFormat::pickedDay(shown) : QStringLiteral("\u2014");
}

QDate CalendarMonthModel::dateAt(int row) const
{
    // Weeks start on the language's first day, and the first row always holds a day of the month before.
    const int daysBefore = (m_shownMonth.dayOfWeek() - m_firstDayOfWeek + 7) % 7;
    // March 2024 begins on a Friday: with Sunday (7) first, (5 - 7 + 7) % 7 = 5 and row 0 is
    // February 25. Even a full week before leaves 35 rows, enough for 31 days.
    return m_shownMonth.addDays(row - (daysBefore == 0 ? 7 : daysBefore));
}

void CalendarMonthModel::reset()
{
    m_selected = {};
    m_hovered = {};
    m_cursor = m_firstDate;
    if (m_firstDate.isValid())
        m_shownMonth = firstOfMonth(m_firstDate);
    changed();
}

void CalendarMonthModel::showOtherMonth(int step)
{
    const QDate month = m_shownMonth.addMonths(step);
    if (!m_firstDate.isValid() || !m_lastDate.isValid() || month < firstOfMonth(m_firstDate) ||
        month > firstOfMonth(m_lastDate))
        return;
    // The cursor stays behind, perhaps out of sight; its next move shows the month it lands in.
    m_shownMonth = month;
    changed();
}

void CalendarMonthModel::moveCursorByDays(int days)
{
    moveCursorTo(m_cursor.addDays(days));
}

void CalendarMonthModel::moveCursorByMonths(int months)
{
    moveCursorTo(m_cursor.addMonths(months));
}

bool CalendarMonthModel::selectAt(int row)
{
    const QDate date = dateAt(row);
    if (!inRange(date))
        return false;
    m_selected = date;
    m_cursor = date;
    changed({SelectedRole, AtCursorRole});
    return true;
}

void CalendarMonthModel::selectCursor()
{
    // The range setters don't pull the cursor into a new range, so it may stand outside by now.
    if (!inRange(m_cursor))
        return;
    m_selected = m_cursor;
    changed({SelectedRole});
}

void CalendarMonthModel::setHoveredAt(int row, bool hovered)
{
    // Leaving clears only the day still hovered, so a late leave can't wipe out the day entered
    // before it. No role depends on hovering, hence no dataChanged.
    const QDate date = dateAt(row);
    if (hovered)
        m_hovered = date;
    else if (m_hovered == date)
        m_hovered = {};
    else
        return;
    emit viewChanged();
}

int CalendarMonthModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : daysShown;
}

QVariant CalendarMonthModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const QDate date = dateAt(index.row());
    switch (role) {
    case DayRole:
        return localeFormat::number(date.day());
    case InShownMonthRole:
        return firstOfMonth(date) == m_shownMonth;
    case PickableRole:
        return inRange(date);
    case TodayRole:
        return date == Clock::today();
    case SelectedRole:
        return date == m_selected;
    case AtCursorRole:
        return date == m_cursor;
    case AccessibleNameRole:
        return localeFormat::longDate(date);
    default:
        return {};
    }
}

QHash<int, QByteArray> CalendarMonthModel::roleNames() const
{
    return {{DayRole, "day"},
            {InShownMonthRole, "inShownMonth"},
            {PickableRole, "pickable"},
            {TodayRole, "today"},
            {SelectedRole, "selected"},
            {AtCursorRole, "atCursor"},
            {AccessibleNameRole, "accessibleName"}};
}

bool CalendarMonthModel::inRange(QDate date) const
{
    return date.isValid() && m_firstDate.isValid() && m_lastDate.isValid() && date >= m_firstDate &&
           date <= m_lastDate;
}

void CalendarMonthModel::moveCursorTo(QDate date)
{
    if (!date.isValid() || !m_firstDate.isValid() || !m_lastDate.isValid())
        return;
    // With a range ending on March 20, a week on from March 18 stops at March 20.
    m_cursor = std::min(m_lastDate, std::max(m_firstDate, date));
    showMonthOf(m_cursor);
}

void CalendarMonthModel::showMonthOf(QDate date)
{
    m_shownMonth = firstOfMonth(date);
    // Needed even when the month stays the same, as the cursor may have moved within it.
    changed();
}

void CalendarMonthModel::changed(const QList<int> &roles)
{
    // An empty role list tells Qt that every role may have changed.
    emit dataChanged(index(0), index(daysShown - 1), roles);
    emit viewChanged();
}
