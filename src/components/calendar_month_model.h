#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

/// What a date picker shows and where its keyboard cursor stands, for the days from `firstDate` to
/// `lastDate`: the shown month as six weeks from the language's first day of the week (Sunday in
/// English; always some days of the month before),
/// which of those days can be picked, the cursor, the selected day and the day under the pointer.
/// The cursor never leaves the range, and the shown month follows it; the shown month never leaves
/// the months of the range.
class CalendarMonthModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate firstDate READ firstDate WRITE setFirstDate NOTIFY rangeChanged)
    Q_PROPERTY(QDate lastDate READ lastDate WRITE setLastDate NOTIFY rangeChanged)
    /// "March 2024".
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(bool hasPreviousMonth READ hasPreviousMonth NOTIFY viewChanged)
    Q_PROPERTY(bool hasNextMonth READ hasNextMonth NOTIFY viewChanged)
    Q_PROPERTY(QDate cursorDate READ cursorDate NOTIFY viewChanged)
    /// Invalid while nothing is selected.
    Q_PROPERTY(QDate selectedDate READ selectedDate NOTIFY viewChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY viewChanged)
    /// True when the cursor stands on the selected day.
    Q_PROPERTY(bool cursorOnSelection READ cursorOnSelection NOTIFY viewChanged)
    /// The selected day, else the day under the pointer, as "Wed, Mar 6"; a dash for neither.
    Q_PROPERTY(QString headline READ headline NOTIFY viewChanged)
    /// The days of the week in the order of the grid's columns: their names, and the initials that
    /// head the columns.
    Q_PROPERTY(QStringList weekdayNames READ weekdayNames CONSTANT)
    Q_PROPERTY(QStringList weekdayInitials READ weekdayInitials CONSTANT)

public:
    enum Role {
        DayRole = Qt::UserRole + 1, ///< the day of the month as shown, in the language's digits
        InShownMonthRole,
        PickableRole,
        TodayRole,
        SelectedRole,
        AtCursorRole,
        AccessibleNameRole,
    };

    static constexpr int daysShown = 6 * 7;

    explicit CalendarMonthModel(QObject *parent = nullptr);

    [[nodiscard]] QDate firstDate() const { return m_firstDate; }
    void setFirstDate(QDate date);
    [[nodiscard]] QDate lastDate() const { return m_lastDate; }
    void setLastDate(QDate date);

    [[nodiscard]] QString title() const;
    [[nodiscard]] bool hasPreviousMonth() const;
    [[nodiscard]] bool hasNextMonth() const;
    [[nodiscard]] QDate cursorDate() const { return m_cursor; }
    [[nodiscard]] QDate selectedDate() const { return m_selected; }
    [[nodiscard]] bool hasSelection() const { return m_selected.isValid(); }
    [[nodiscard]] bool cursorOnSelection() const { return hasSelection() && m_cursor == m_selected; }
    [[nodiscard]] QString headline() const;
    [[nodiscard]] QStringList weekdayNames() const { return m_weekdayNames; }
    [[nodiscard]] QStringList weekdayInitials() const { return m_weekdayInitials; }
    /// The first day of the shown month.
    [[nodiscard]] QDate shownMonth() const { return m_shownMonth; }
    /// The day in `row` of the six weeks shown.
    [[nodiscard]] QDate dateAt(int row) const;

    /// Starts over: the cursor on the first day, its month shown, nothing selected or hovered.
    Q_INVOKABLE void reset();
    /// Shows the month `step` months away, unless it lies outside the months of the range.
    Q_INVOKABLE void showOtherMonth(int step);
    /// Moves the cursor by `days`, stopping at the ends of the range, and shows its month.
    Q_INVOKABLE void moveCursorByDays(int days);
    /// Moves the cursor to the same day `months` months away (that month's last day when it is
    /// shorter), stopping at the ends of the range, and shows its month.
    Q_INVOKABLE void moveCursorByMonths(int months);
    /// Selects the day in `row` and puts the cursor there; false (and no change) outside the range.
    Q_INVOKABLE bool selectAt(int row);
    /// Selects the day under the cursor.
    Q_INVOKABLE void selectCursor();
    /// The pointer entered (`hovered`) or left the day in `row`.
    Q_INVOKABLE void setHoveredAt(int row, bool hovered);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void rangeChanged();
    void viewChanged();

private:
    [[nodiscard]] bool inRange(QDate date) const;
    void moveCursorTo(QDate date);
    void showMonthOf(QDate date);
    /// Tells the view that `roles` of every day may have changed, and the properties with them.
    void changed(const QList<int> &roles = {});

    QDate m_firstDate;
    QDate m_lastDate;
    QDate m_shownMonth;
    QDate m_cursor;
    QDate m_selected;
    QDate m_hovered;
    // Ordered and named once, in the language in force when the dialog is made.
    Qt::DayOfWeek m_firstDayOfWeek;
    QStringList m_weekdayNames;
    QStringList m_weekdayInitials;
};
