/*
 * Drives the date picker's month model without a window: a range is set, the model is reset, and
 * then the cursor, the month arrows, the pointer and the selection are worked as the picker would
 * work them. Results are read back through the model's roles and getters. Cursor, shown month,
 * hovered day and selection are separate states, and the tests settle which action changes which:
 * moving the cursor turns the month, but turning the month leaves the cursor alone. The clock is
 * fixed before the first test, so today is 5 March 2024 throughout.
 */
#include "components/calendar_month_model.h"
#include "components/clock.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// A model for the days from `first` to `last`, opened as the picker opens it.
std::unique_ptr<CalendarMonthModel> opened(QDate first, QDate last)
{
    // The range has to be set before `reset()`, which puts the cursor on the first day and shows
    // its month. The model is a QObject and cannot be copied, hence the pointer.
    auto model = std::make_unique<CalendarMonthModel>();
    model->setFirstDate(first);
    model->setLastDate(last);
    model->reset();
    return model;
}

QVariant roleAt(const CalendarMonthModel &model, int row, CalendarMonthModel::Role role)
{
    return model.data(model.index(row), role);
}

// The row of `date` among the days shown, or -1.
int rowOf(const CalendarMonthModel &model, QDate date)
{
    // Only the 42 days of the grid are searched, so a date inside the range still gives -1 while a
    // month far from it is shown. Days of the neighbouring months count if the grid includes them.
    for (int row = 0; row < CalendarMonthModel::daysShown; ++row) {
        if (model.dateAt(row) == date)
            return row;
    }
    return -1;
}

} // namespace

class TestCalendarMonthModel : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the other tests, and holds for all of them. Without it the today role
    // would depend on the day the tests run.
    void initTestCase() { Clock::setFixedTime(QDateTime(QDate(2024, 3, 5), QTime(10, 0))); }

    void showsSixWeeksOfTheFirstMonth_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QDate>("firstShown");
        QTest::addColumn<int>("daysInMonth");
        QTest::addColumn<QDate>("firstPickable");
        QTest::addColumn<QDate>("lastPickable");
        QTest::addColumn<bool>("hasNextMonth");

        // 1 March 2024 is a Friday, so the grid begins on Sunday 25 February and its 42 days end
        // on 6 April. The whole range up to 4 April therefore fits into the first view.
        QTest::newRow("a month starting on a Friday")
            << QDate(2024, 3, 5) << QDate(2024, 4, 4) << "March 2024" << QDate(2024, 2, 25) << 31
            << QDate(2024, 3, 5) << QDate(2024, 4, 4) << true;
        // 1 September 2024 is a Sunday and could stand in the first row, but the grid starts a
        // week earlier: 7 days of August, 30 of September and 5 of October make 42.
        QTest::newRow("a month starting on a Sunday keeps a week of the month before")
            << QDate(2024, 9, 10) << QDate(2024, 9, 20) << "September 2024" << QDate(2024, 8, 25) << 30
            << QDate(2024, 9, 10) << QDate(2024, 9, 20) << false;
        QTest::newRow("a leap February")
            << QDate(2024, 2, 20) << QDate(2024, 3, 1) << "February 2024" << QDate(2024, 1, 28) << 29
            << QDate(2024, 2, 20) << QDate(2024, 3, 1) << true;
        QTest::newRow("a common February")
            << QDate(2023, 2, 20) << QDate(2023, 2, 28) << "February 2023" << QDate(2023, 1, 29) << 28
            << QDate(2023, 2, 20) << QDate(2023, 2, 28) << false;
        // The range ends on 7 January, but the grid that starts on 24 November ends on 4 January.
        // The last pickable day seen here is thus the grid's last day, not the range's.
        QTest::newRow("a range across a year end")
            << QDate(2024, 12, 28) << QDate(2025, 1, 7) << "December 2024" << QDate(2024, 11, 24) << 31
            << QDate(2024, 12, 28) << QDate(2025, 1, 4) << true;
    }
    void showsSixWeeksOfTheFirstMonth()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, title);
        QFETCH(QDate, firstShown);
        QFETCH(int, daysInMonth);
        QFETCH(QDate, firstPickable);
        QFETCH(QDate, lastPickable);
        QFETCH(bool, hasNextMonth);

        const auto model = opened(first, last);
        // Checks the model's consistency now and on its later signals, and reports a breach as a
        // failure of this test. It is declared after the model, so it is destroyed first.
        QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model->rowCount(), 42);
        QCOMPARE(model->title(), title);
        // The model opens on the month of the first day, so there is never an earlier month to go
        // to at this point.
        QVERIFY(!model->hasPreviousMonth());
        QCOMPARE(model->hasNextMonth(), hasNextMonth);
        QCOMPARE(model->cursorDate(), first);
        QVERIFY(!model->hasSelection());

        QList<QDate> inMonth;
        QList<QDate> pickable;
        for (int row = 0; row < model->rowCount(); ++row) {
            // The expected date is counted on from the first one, which also proves that the rows
            // have no gaps: with 25 February in row 0, 5 March is in row 9.
            const QDate date = firstShown.addDays(row);
            QCOMPARE(model->dateAt(row), date);
            QCOMPARE(roleAt(*model, row, CalendarMonthModel::DayRole).toInt(), date.day());
            if (roleAt(*model, row, CalendarMonthModel::InShownMonthRole).toBool())
                inMonth << date;
            // Pickable does not depend on the shown month: in the March row, 1 to 4 April can be
            // picked although they belong to the next month.
            if (roleAt(*model, row, CalendarMonthModel::PickableRole).toBool())
                pickable << date;
        }
        // The columns' heads name the weekdays of the grid's columns.
        QCOMPARE(model->weekdayNames().constFirst(), firstShown.toString(QStringLiteral("dddd")));
        // The initials start with Sunday, matching the grid's first column.
        QCOMPARE(model->weekdayInitials(), (QStringList{"S", "M", "T", "W", "T", "F", "S"}));
        QCOMPARE(inMonth.size(), daysInMonth);
        QCOMPARE(inMonth.first().day(), 1);
        QCOMPARE(pickable.first(), firstPickable);
        QCOMPARE(pickable.last(), lastPickable);
        // With both ends checked, the count rules out gaps between them: from 5 March to 4 April
        // is 30 days, plus one for the first day itself, makes 31.
        QCOMPARE(pickable.size(), firstPickable.daysTo(lastPickable) + 1);
    }

    void cursorStaysInTheRange_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        // Day steps ("+7d") and month steps ("-1m"), as the arrows and Page Up/Down send them.
        QTest::addColumn<QStringList>("moves");
        QTest::addColumn<QDate>("cursor");
        QTest::addColumn<QString>("title");

        const QDate march5(2024, 3, 5);
        const QDate april4(2024, 4, 4);
        // Both steps would leave the range, and each stops at its first day.
        QTest::newRow("back from the first day")
            << march5 << april4 << QStringList{"-1d", "-7d"} << march5 << "March 2024";
        // Four weeks are 28 days: 5 March becomes 2 April, and the title follows the cursor into
        // April.
        QTest::newRow("a week on, into the next month")
            << march5 << april4 << QStringList{"+7d", "+7d", "+7d", "+7d"} << QDate(2024, 4, 2)
            << "April 2024";
        // The fifth week would lead to 9 April, so the cursor stops at the last day.
        QTest::newRow("past the last day")
            << march5 << april4 << QStringList{"+7d", "+7d", "+7d", "+7d", "+7d"} << april4 << "April 2024";
        // Both ends cut in: 5 April is held back to 4 April, and a month before that, 4 March, is
        // raised to 5 March.
        QTest::newRow("a month on, then back")
            << march5 << april4 << QStringList{"+1m", "-1m"} << march5 << "March 2024";
        // 6 April is cut back to 16 March, so the title stays in March: it follows where the
        // cursor lands, not where the step aimed.
        QTest::newRow("a month on, beyond the last day")
            << QDate(2024, 3, 6) << QDate(2024, 3, 16) << QStringList{"+1m"} << QDate(2024, 3, 16)
            << "March 2024";
        QTest::newRow("to the leap day")
            << QDate(2024, 2, 20) << QDate(2024, 3, 10) << QStringList{"+7d", "+2d"} << QDate(2024, 2, 29)
            << "February 2024";
        QTest::newRow("the leap day, then a day on")
            << QDate(2024, 2, 20) << QDate(2024, 3, 10) << QStringList{"+9d", "+1d"} << QDate(2024, 3, 1)
            << "March 2024";
        // February has no 31st, so the step ends on the month's last day instead of running over
        // into March.
        QTest::newRow("a month on from 31 January in a leap year")
            << QDate(2024, 1, 31) << QDate(2024, 3, 31) << QStringList{"+1m"} << QDate(2024, 2, 29)
            << "February 2024";
        QTest::newRow("a month on from 31 January in a common year")
            << QDate(2023, 1, 31) << QDate(2023, 3, 31) << QStringList{"+1m"} << QDate(2023, 2, 28)
            << "February 2023";
        QTest::newRow("across the year end by a week")
            << QDate(2024, 12, 28) << QDate(2025, 1, 7) << QStringList{"+7d"} << QDate(2025, 1, 4)
            << "January 2025";
        // The week leads to 4 January; a month back would be 4 December, before the range, so the
        // cursor stops at 28 December.
        QTest::newRow("across the year end and back a month, stopping at the first day")
            << QDate(2024, 12, 28) << QDate(2025, 1, 7) << QStringList{"+7d", "-1m"} << QDate(2024, 12, 28)
            << "December 2024";
    }
    void cursorStaysInTheRange()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QStringList, moves);
        QFETCH(QDate, cursor);
        QFETCH(QString, title);

        const auto model = opened(first, last);
        for (const QString &move : moves) {
            // The last letter is the unit and the rest a signed number: "-1m" gives -1 and "+7d"
            // gives 7. Whatever does not end in "d" is taken as months.
            const int amount = move.chopped(1).toInt();
            if (move.endsWith(u'd'))
                model->moveCursorByDays(amount);
            else
                model->moveCursorByMonths(amount);
        }

        QCOMPARE(model->cursorDate(), cursor);
        QCOMPARE(model->title(), title);
        const int row = rowOf(*model, cursor);
        // The row is used as an index below, so a cursor outside the grid has to fail here first.
        QVERIFY(row >= 0);
        QVERIFY(roleAt(*model, row, CalendarMonthModel::AtCursorRole).toBool());
        // Being in the grid would not be enough: 2 April also appears in March's grid. This shows
        // that the view has turned to the cursor's month.
        QVERIFY(roleAt(*model, row, CalendarMonthModel::InShownMonthRole).toBool());
    }

    void monthArrowsStayInTheMonthsOfTheRange()
    {
        const auto model = opened(QDate(2024, 12, 28), QDate(2025, 1, 7));
        // Created after the model was opened, so the changes made by opening it are not counted.
        QSignalSpy changes(model.get(), &CalendarMonthModel::viewChanged);

        model->showOtherMonth(-1);
        QCOMPARE(model->title(), QStringLiteral("December 2024"));
        model->showOtherMonth(1);
        QCOMPARE(model->title(), QStringLiteral("January 2025"));
        QVERIFY(model->hasPreviousMonth());
        QVERIFY(!model->hasNextMonth());
        model->showOtherMonth(1);
        QCOMPARE(model->title(), QStringLiteral("January 2025"));
        // Of the three calls only the one from December to January changed the view. The two
        // refused ones, before the first month and past the last, emit nothing.
        QCOMPARE(changes.size(), 1);
        // The cursor stays where it was.
        QCOMPARE(model->cursorDate(), QDate(2024, 12, 28));
    }

    void selectionAndHeadline()
    {
        const auto model = opened(QDate(2024, 3, 5), QDate(2024, 4, 4));
        // With nothing selected or hovered, the headline is a dash.
        QCOMPARE(model->headline(), QStringLiteral("\u2014"));

        // A day before the range, and a day of the month before: nothing.
        QVERIFY(!model->selectAt(rowOf(*model, QDate(2024, 3, 4))));
        // 28 February is in March's grid, in row 3, so it is refused for lying outside the range
        // and not for want of a row.
        QVERIFY(!model->selectAt(rowOf(*model, QDate(2024, 2, 28))));
        QVERIFY(!model->hasSelection());

        // The pointer shows its day in the headline until a day is selected.
        const int march6 = rowOf(*model, QDate(2024, 3, 6));
        model->setHoveredAt(march6, true);
        QCOMPARE(model->headline(), QStringLiteral("Wed, Mar 6"));
        model->setHoveredAt(march6, false);
        QCOMPARE(model->headline(), QStringLiteral("\u2014"));

        // Selecting also brings the cursor along, from 5 to 20 March.
        QVERIFY(model->selectAt(rowOf(*model, QDate(2024, 3, 20))));
        QCOMPARE(model->selectedDate(), QDate(2024, 3, 20));
        QCOMPARE(model->cursorDate(), QDate(2024, 3, 20));
        QVERIFY(model->cursorOnSelection());
        QVERIFY(roleAt(*model, rowOf(*model, QDate(2024, 3, 20)), CalendarMonthModel::SelectedRole).toBool());
        model->setHoveredAt(march6, true);
        // The pointer is on 6 March again, but a selection takes precedence over it in the
        // headline.
        QCOMPARE(model->headline(), QStringLiteral("Wed, Mar 20"));
        // The spoken name belongs to the row's own day, whatever is selected.
        QCOMPARE(roleAt(*model, march6, CalendarMonthModel::AccessibleNameRole).toString(),
                 QStringLiteral("Wednesday, March 6, 2024"));

        // The keyboard's way: move off the selection, then select where the cursor stands.
        model->moveCursorByDays(1);
        // The cursor has gone on to 21 March while the selection stays on the 20th; moving alone
        // selects nothing.
        QVERIFY(!model->cursorOnSelection());
        model->selectCursor();
        QCOMPARE(model->selectedDate(), QDate(2024, 3, 21));
        QVERIFY(model->cursorOnSelection());

        // Opened again, it starts over.
        model->reset();
        QVERIFY(!model->hasSelection());
        QCOMPARE(model->cursorDate(), QDate(2024, 3, 5));
        // The pointer was last reported on 6 March, and no selection hides it now, so the dash
        // shows that the reset forgets the hovered day as well.
        QCOMPARE(model->headline(), QStringLiteral("\u2014"));
    }

    // Every row is compared, so besides 5 March being marked, the other 41 days must not be.
    void todayIsTheClocksDay()
    {
        const auto model = opened(QDate(2024, 3, 5), QDate(2024, 4, 4));
        for (int row = 0; row < model->rowCount(); ++row) {
            QCOMPARE(roleAt(*model, row, CalendarMonthModel::TodayRole).toBool(),
                     model->dateAt(row) == QDate(2024, 3, 5));
        }
    }
};

QTEST_GUILESS_MAIN(TestCalendarMonthModel)
#include "tst_calendar_month_model.moc"
