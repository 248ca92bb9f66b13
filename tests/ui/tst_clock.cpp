#include "app/qml_module.h"
#include "components/clock.h"

#include "support/stage.h"
#include "support/stage_test.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>

using test::Stage;

// The clock widget over a time the test sets, beside the application that sets the locale it reads.
class TestClock : public test::StageTest {
    Q_OBJECT

private slots:
    void clockDrawsAtOnceAndFollowsTheTick_data()
    {
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QString>("firstDate");
        QTest::addColumn<QString>("firstTime");
        QTest::addColumn<QDateTime>("later");
        QTest::addColumn<QString>("laterDate");
        QTest::addColumn<QString>("laterTime");

        QTest::newRow("just after midnight, then half past noon")
            << QDateTime(QDate(2024, 3, 5), QTime(0, 0, 5)) << "Tue, 05 Mar, 2024"
            << "12:00:05 AM" << QDateTime(QDate(2024, 3, 5), QTime(12, 30, 0)) << "Tue, 05 Mar, 2024"
            << "12:30:00 PM";
        QTest::newRow("evening, then the next day")
            << QDateTime(QDate(2024, 12, 31), QTime(21, 5, 7)) << "Tue, 31 Dec, 2024"
            << "09:05:07 PM" << QDateTime(QDate(2025, 1, 1), QTime(9, 0, 0)) << "Wed, 01 Jan, 2025"
            << "09:00:00 AM";
    }

    void clockDrawsAtOnceAndFollowsTheTick()
    {
        QFETCH(QDateTime, first);
        QFETCH(QString, firstDate);
        QFETCH(QString, firstTime);
        QFETCH(QDateTime, later);
        QFETCH(QString, laterDate);
        QFETCH(QString, laterTime);

        Clock::setFixedTime(first);
        // An engine of its own, so the clock is made now and reads the time set above.
        QQmlEngine clockEngine;
        useQmlModule(clockEngine);
        const Stage stage(clockEngine, "ClockWidget {}");
        // The first drawing already shows the time, before any tick.
        QCOMPARE(stage.text("clockDate"), firstDate);
        QCOMPARE(stage.text("clockTime"), firstTime);

        Clock::setFixedTime(later);
        QTRY_COMPARE(stage.text("clockTime"), laterTime);
        QCOMPARE(stage.text("clockDate"), laterDate);
    }

    void hiddenClockStandsStillAndCatchesUpWhenShown()
    {
        Clock::setFixedTime(QDateTime(QDate(2024, 3, 5), QTime(9, 5, 7)));
        QQmlEngine clockEngine;
        useQmlModule(clockEngine);
        const Stage stage(clockEngine, "ClockWidget {}");
        stage.root()->setVisible(false);

        // A covered clock must not redraw the window every second.
        Clock::setFixedTime(QDateTime(QDate(2024, 3, 5), QTime(9, 6, 0)));
        QTest::qWait(1500);
        QCOMPARE(stage.root()->findChild<QQuickItem *>(QStringLiteral("clockTime"))->property("text"),
                 QStringLiteral("09:05:07 AM"));

        stage.root()->setVisible(true);
        QCOMPARE(stage.text(QStringLiteral("clockTime")), QStringLiteral("09:06:00 AM"));
    }
};

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
