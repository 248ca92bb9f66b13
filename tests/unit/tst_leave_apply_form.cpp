/*
 * Tests the rules of the login form and the leave application form. Each form reports its first
 * broken rule as a text, empty when it may be sent. The leave form also limits its dates: the
 * start is measured from the day it is given at construction, the end from the chosen start, so
 * the start has to be picked first. The day is fixed at 5 March 2024, which keeps the results
 * independent of the real date.
 */
#include "leave/leave_apply_form.h"
#include "session/login_form.h"

#include <QSignalSpy>
#include <QTest>

class TestLeaveApplyForm : public QObject {
    Q_OBJECT

    const QDate m_today{2024, 3, 5};

private slots:
    // The rules each form holds before it may be sent: the first one broken is what the page shows.
    void loginFormProblem_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pin");
        QTest::addColumn<QString>("problem");
        // Both rules are broken here, but only the one about the code is reported.
        QTest::newRow("both empty: the code first") << ""
                                                    << ""
                                                    << "Enter employee code.";
        QTest::newRow("no code") << ""
                                 << "1234"
                                 << "Enter employee code.";
        QTest::newRow("no PIN") << "1023"
                                << ""
                                << "Enter your pin.";
        QTest::newRow("both") << "1023"
                              << "1234"
                              << "";
        // Only an empty text counts as no code; the form does not trim.
        QTest::newRow("a space is a code") << " "
                                           << "1234"
                                           << "";
    }
    void loginFormProblem()
    {
        QFETCH(QString, code);
        QFETCH(QString, pin);
        QFETCH(QString, problem);
        LoginForm form;
        QSignalSpy changed(&form, &LoginForm::changed);
        form.setCode(code);
        form.setPin(pin);
        QCOMPARE(form.problem(), problem);
        // One signal for each setter that really changes a value. With no code and the PIN "1234"
        // that is 0 + 1 = 1, because setting an empty code on a new form changes nothing.
        QCOMPARE(changed.size(), int(!code.isEmpty()) + int(!pin.isEmpty()));
    }

    void leaveFormProblem_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no reason") << ""
                                   << "Please enter reason for leave.";
        QTest::newRow("a single space is a reason") << " "
                                                    << "";
        QTest::newRow("a reason") << "Family visit"
                                  << "";
    }
    void leaveFormProblem()
    {
        QFETCH(QString, reason);
        QFETCH(QString, problem);
        LeaveApplyForm form(m_today, nullptr);
        // A new form has no reason yet, so the problem is there before any setter is called.
        QCOMPARE(form.problem(), QStringLiteral("Please enter reason for leave."));
        form.setReason(reason);
        QCOMPARE(form.problem(), problem);
    }

    void opensOnTomorrow()
    {
        const LeaveApplyForm form(m_today, nullptr);
        QCOMPARE(form.startText(), QStringLiteral("06-03-2024"));
        QCOMPARE(form.endText(), QStringLiteral("06-03-2024"));
        // Both ends are counted, so a leave that starts and ends on the same day is 1 and not 0.
        QCOMPARE(form.dayCount(), 1);
        QCOMPARE(form.startDateTime(), QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
    }

    void startDateRange_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("taken");
        QTest::newRow("yesterday") << QDate(2024, 3, 4) << false;
        QTest::newRow("today") << QDate(2024, 3, 5) << true;
        // 5 March plus 26 days is 31 March, and 4 more make 4 April, the last start accepted.
        QTest::newRow("30 days ahead") << QDate(2024, 4, 4) << true;
        QTest::newRow("31 days ahead") << QDate(2024, 4, 5) << false;
        // A null QDate is refused like a date out of range.
        QTest::newRow("no date") << QDate() << false;
    }
    void startDateRange()
    {
        QFETCH(QDate, date);
        QFETCH(bool, taken);
        LeaveApplyForm form(m_today, nullptr);
        QCOMPARE(form.pickStartDate(date), taken);
        // A refused date leaves the form as it was, on its opening date of tomorrow, 6 March.
        QCOMPARE(form.startDate(), taken ? date : QDate(2024, 3, 6));
    }

    void endDateRangeFollowsTheStart_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("taken");
        // 6 March would be allowed as a start, but it lies before the start of 7 March picked in
        // this case.
        QTest::newRow("before the start") << QDate(2024, 3, 6) << false;
        QTest::newRow("the start") << QDate(2024, 3, 7) << true;
        QTest::newRow("10 days after") << QDate(2024, 3, 17) << true;
        QTest::newRow("11 days after") << QDate(2024, 3, 18) << false;
    }
    void endDateRangeFollowsTheStart()
    {
        QFETCH(QDate, date);
        QFETCH(bool, taken);
        LeaveApplyForm form(m_today, nullptr);
        QVERIFY(form.pickStartDate(QDate(2024, 3, 7)));
        // Ten days after the start: 7 + 10 = 17 March. Both that day and the start itself are
        // accepted.
        QCOMPARE(form.lastEndDate(), QDate(2024, 3, 17));
        QCOMPARE(form.pickEndDate(date), taken);
        // Picking the start moved the end to the same day, so that is where it stays when the date
        // is refused.
        QCOMPARE(form.endDate(), taken ? date : QDate(2024, 3, 7));
    }

    void dayCountAndStartReset()
    {
        LeaveApplyForm form(m_today, nullptr);
        QSignalSpy changed(&form, &LeaveApplyForm::datesChanged);
        QVERIFY(form.pickStartDate(QDate(2024, 3, 7)));
        QVERIFY(form.pickEndDate(QDate(2024, 3, 9)));
        // The 7th, 8th and 9th: the difference of two days plus one.
        QCOMPARE(form.dayCount(), 3);
        QCOMPARE(form.endText(), QStringLiteral("09-03-2024"));
        // A new start date resets the end date to itself.
        QVERIFY(form.pickStartDate(QDate(2024, 3, 20)));
        QCOMPARE(form.endDate(), QDate(2024, 3, 20));
        QCOMPARE(form.dayCount(), 1);
        // One signal for each of the three picks, even where a new start moves the end date as
        // well.
        QCOMPARE(changed.count(), 3);
        // Eleven days at most, across a month end and daylight-saving changes alike.
        QVERIFY(form.pickStartDate(QDate(2024, 3, 28)));
        // 28 March plus 10 days is 7 April, the last end allowed: 4 days in March and 7 in April
        // make 11.
        QVERIFY(form.pickEndDate(QDate(2024, 4, 7)));
        QCOMPARE(form.dayCount(), 11);
    }
};

QTEST_GUILESS_MAIN(TestLeaveApplyForm)
#include "tst_leave_apply_form.moc"
