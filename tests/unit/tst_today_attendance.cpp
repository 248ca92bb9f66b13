#include "components/clock.h"
#include "core/iso_date.h"
#include "core/json.h"
#include "session/today_attendance.h"

#include "support/local_zone.h"

#include <QSignalSpy>
#include <QTest>

using test::LocalZone;

namespace {

QList<Attendance> entriesOf(const QByteArray &array)
{
    return Attendance::fromList(Json::parse(array.toStdString()));
}

} // namespace

class TestTodayAttendance : public QObject {
    Q_OBJECT

private slots:
    void describesTodaysEntries_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("line");
        QTest::newRow("no entry") << QByteArray("UTC") << QByteArray("[]") << "2024-05-17 12:14"
                                  << "";
        QTest::newRow("open entry: the time since")
            << QByteArray("UTC") << QByteArray(R"([{"check_in_time": "2024-05-17 09:02:11"}])")
            << "2024-05-17 12:14:30"
            << "Checked in at 09:02 AM · 3 h 12 min";
        QTest::newRow("the minutes as shown, not the seconds between")
            << QByteArray("UTC") << QByteArray(R"([{"check_in_time": "2024-05-17 09:02:50"}])")
            << "2024-05-17 12:14:10"
            << "Checked in at 09:02 AM · 3 h 12 min";
        QTest::newRow("open for less than an hour")
            << QByteArray("UTC") << QByteArray(R"([{"check_in_time": "2024-05-17 13:00:00"}])")
            << "2024-05-17 13:05:59"
            << "Checked in at 01:00 PM · 5 min";
        QTest::newRow("closed entry: its check-out")
            << QByteArray("UTC")
            << QByteArray(R"([{"check_in_time": "2024-05-17 09:00", "check_out_time": "2024-05-17 17:31"}])")
            << "2024-05-17 18:00"
            << "Checked out at 05:31 PM";
        QTest::newRow("several closed: the latest check-out, whatever the order")
            << QByteArray("UTC")
            << QByteArray(R"([{"check_in_time": "2024-05-17 13:00", "check_out_time": "2024-05-17 17:31"},
                              {"check_in_time": "2024-05-17 08:00", "check_out_time": "2024-05-17 12:00"}])")
            << "2024-05-17 18:00"
            << "Checked out at 05:31 PM";
        QTest::newRow("an open entry wins over closed ones")
            << QByteArray("UTC")
            << QByteArray(R"([{"check_in_time": "2024-05-16 09:00", "check_out_time": "2024-05-16 17:00"},
                              {"check_in_time": "2024-05-17 08:00", "check_out_time": "2024-05-17 12:00"},
                              {"check_in_time": "2024-05-17 13:00", "check_out_time": null}])")
            << "2024-05-17 13:05"
            << "Checked in at 01:00 PM · 5 min";
        QTest::newRow("only yesterday's entry")
            << QByteArray("UTC")
            << QByteArray(R"([{"check_in_time": "2024-05-16 09:00", "check_out_time": "2024-05-16 17:00"}])")
            << "2024-05-17 08:00"
            << "";
        QTest::newRow("open since yesterday: a night shift")
            << QByteArray("UTC") << QByteArray(R"([{"check_in_time": "2024-05-16 22:00"}])")
            << "2024-05-17 09:02"
            << "Checked in yesterday at 10:00 PM · 11 h 2 min";
        QTest::newRow("open for days")
            << QByteArray("UTC") << QByteArray(R"([{"check_in_time": "2024-05-15 09:00"}])")
            << "2024-05-17 12:14"
            << "Checked in on Wed, 15 May at 09:00 AM · 51 h 14 min";
        QTest::newRow("checked out after midnight")
            << QByteArray("UTC")
            << QByteArray(R"([{"check_in_time": "2024-05-16 22:00", "check_out_time": "2024-05-17 00:30"}])")
            << "2024-05-17 08:00"
            << "Checked out at 12:30 AM";
        QTest::newRow("a check-out without a check-in")
            << QByteArray("UTC") << QByteArray(R"([{"check_out_time": "2024-05-17 17:31"}])")
            << "2024-05-17 18:00"
            << "Checked out at 05:31 PM";
        QTest::newRow("an entry without times")
            << QByteArray("UTC") << QByteArray(R"([{"date": "2024-05-17"}])") << "2024-05-17 18:00"
            << "";
        QTest::newRow("a check-in ahead of the terminal's clock")
            << QByteArray("UTC") << QByteArray(R"([{"check_in_time": "2024-05-17 09:05"}])")
            << "2024-05-17 09:02"
            << "Checked in at 09:05 AM · 0 min";
        QTest::newRow("a time with a zone, in the terminal's local time")
            << QByteArray("Asia/Kolkata") << QByteArray(R"([{"check_in_time": "2024-05-17T03:32:00Z"}])")
            << "2024-05-17 12:14"
            << "Checked in at 09:02 AM · 3 h 12 min";
        QTest::newRow("its local day, not UTC's")
            << QByteArray("Asia/Kolkata")
            << QByteArray(
                   R"([{"check_in_time": "2024-05-16T12:00:00Z", "check_out_time": "2024-05-16T19:00:00Z"}])")
            << "2024-05-17 08:00"
            << "Checked out at 12:30 AM";
        QTest::newRow("across the start of summer time: the hours that passed")
            << QByteArray("Europe/Berlin") << QByteArray(R"([{"check_in_time": "2024-03-31 01:30"}])")
            << "2024-03-31 03:45"
            << "Checked in at 01:30 AM · 1 h 15 min";
        QTest::newRow("across the end of summer time")
            << QByteArray("Europe/Berlin") << QByteArray(R"([{"check_in_time": "2024-10-26 23:00"}])")
            << "2024-10-27 09:00"
            << "Checked in yesterday at 11:00 PM · 11 h 0 min";
    }
    void describesTodaysEntries()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, entries);
        QFETCH(QString, now);
        QFETCH(QString, line);
        if (!zone.isEmpty() && !LocalZone::choosable)
            QSKIP("This row needs its own local time zone, which only the whole machine can change here.");
        const LocalZone localZone(zone);
        QCOMPARE(TodayAttendance::describe(entriesOf(entries), iso_date::parse(now)), line);
    }

    void followsTheClockMinuteByMinute_data()
    {
        QTest::addColumn<QByteArray>("entries");
        QTest::addColumn<QDateTime>("first");
        QTest::addColumn<QDateTime>("later");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("laterLine");
        const QDate day(2024, 5, 17);
        QTest::newRow("the time since grows")
            << QByteArray(R"([{"check_in_time": "2024-05-17 09:02"}])")
            << QDateTime(day, QTime(12, 14, 59, 950)) << QDateTime(day, QTime(12, 15, 0))
            << "Checked in at 09:02 AM · 3 h 12 min"
            << "Checked in at 09:02 AM · 3 h 13 min";
        QTest::newRow("today's check-out goes at midnight")
            << QByteArray(R"([{"check_in_time": "2024-05-17 09:00", "check_out_time": "2024-05-17 17:31"}])")
            << QDateTime(day, QTime(23, 59, 59, 950)) << QDateTime(day.addDays(1), QTime(0, 0))
            << "Checked out at 05:31 PM"
            << "";
    }
    void followsTheClockMinuteByMinute()
    {
        QFETCH(QByteArray, entries);
        QFETCH(QDateTime, first);
        QFETCH(QDateTime, later);
        QFETCH(QString, firstLine);
        QFETCH(QString, laterLine);
        TodayAttendance today;
        const QSignalSpy changed(&today, &TodayAttendance::textChanged);
        Clock::setFixedTime(first);
        today.setEntries(entriesOf(entries));
        QCOMPARE(today.text(), firstLine);

        // The next minute is 50 ms away on the clock: the line is redrawn then, once.
        Clock::setFixedTime(later);
        QTRY_COMPARE(today.text(), laterLine);
        QCOMPARE(changed.count(), 2);

        today.setEntries({});
        QCOMPARE(today.text(), QString());
    }
};

QTEST_GUILESS_MAIN(TestTodayAttendance)
#include "tst_today_attendance.moc"
