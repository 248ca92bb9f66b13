/*
 * Checks date parsing, date formatting and ULID text, mostly from tables: Qt Test runs a _data
 * slot first, then the slot of the same name once per row. A parsing row may name a time zone,
 * which is put in place before its text is read; rows without one have to hold in whatever zone
 * the machine uses. ULID text is first pinned with fixed time and bytes, and the same function
 * then gives the lower bound for generated ULIDs, whose clock and random part cannot be fixed.
 */
#include "core/iso_date.h"
#include "core/ulid.h"

#include "support/local_zone.h"

#include <QRegularExpression>
#include <QTest>

#include <stdexcept>

using test::LocalZone;

class TestDatesAndUlid : public QObject {
    Q_OBJECT

private slots:
    void parsesIsoTexts_data()
    {
        // The expected values are built here, before a row's zone is applied, so they carry a
        // date, a time and a local or UTC mark, not a moment that could be compared across zones.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("zone"); // the local time zone, if the case needs one
        QTest::addColumn<QDateTime>("expected");
        const QDate day(2024, 5, 17);
        QTest::newRow("date only: local midnight")
            << "2024-05-17" << QByteArray() << QDateTime(day, QTime(0, 0), Qt::LocalTime);
        QTest::newRow("compact date")
            << "20240517" << QByteArray() << QDateTime(day, QTime(0, 0), Qt::LocalTime);
        // Where a daylight-saving change skips midnight, the day starts at the first local moment.
        QTest::newRow("date only, midnight skipped (Santiago)")
            << "2024-09-08" << QByteArray("America/Santiago")
            << QDateTime(QDate(2024, 9, 8), QTime(1, 0), Qt::LocalTime);
        QTest::newRow("compact date, midnight skipped (Beirut)")
            << "20240331" << QByteArray("Asia/Beirut")
            << QDateTime(QDate(2024, 3, 31), QTime(1, 0), Qt::LocalTime);
        QTest::newRow("date only, the day after a skipped midnight (Santiago)")
            << "2024-09-09" << QByteArray("America/Santiago")
            << QDateTime(QDate(2024, 9, 9), QTime(0, 0), Qt::LocalTime);
        // Samoa skipped this whole day when it crossed the date line.
        QTest::newRow("date only, day skipped whole (Apia)")
            << "2011-12-30" << QByteArray("Pacific/Apia")
            << QDateTime(QDate(2011, 12, 30), QTime(0, 0), Qt::UTC);
        // Text without a zone stays local with its clock reading unchanged; only a Z or an offset
        // makes the result UTC.
        QTest::newRow("space, no zone: local")
            << "2024-05-17 09:02:11" << QByteArray() << QDateTime(day, QTime(9, 2, 11), Qt::LocalTime);
        QTest::newRow("T, minutes only")
            << "2024-05-17T09:02" << QByteArray() << QDateTime(day, QTime(9, 2), Qt::LocalTime);
        // Digits past the millisecond are dropped, since QTime holds no more: .123456 becomes 123
        // ms.
        QTest::newRow("fraction") << "2024-05-17T09:02:11.123456" << QByteArray()
                                  << QDateTime(day, QTime(9, 2, 11, 123), Qt::LocalTime);
        QTest::newRow("Z: UTC") << "2015-01-05T00:00:00Z" << QByteArray()
                                << QDateTime(QDate(2015, 1, 5), QTime(0, 0), Qt::UTC);
        // The offset is subtracted: 05:30 at +05:30 is 00:00 UTC on the same day.
        QTest::newRow("offset converted to UTC")
            << "2024-05-17T05:30:00+05:30" << QByteArray() << QDateTime(day, QTime(0, 0), Qt::UTC);
        // A negative offset can move the date on: 20:00 on the 16th plus four hours is 00:00 UTC
        // on the 17th.
        QTest::newRow("negative compact offset")
            << "2024-05-16T20:00:00-0400" << QByteArray() << QDateTime(day, QTime(0, 0), Qt::UTC);
        QTest::newRow("hour-only offset")
            << "2024-05-17T01:00:00+01" << QByteArray() << QDateTime(day, QTime(0, 0), Qt::UTC);
    }
    // Compared field by field: comparing local values would convert them in the zone of the moment.
    void parsesIsoTexts()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, expected);
        // Only rows that name a zone are skipped where the zone cannot be chosen; the others still
        // run.
        if (!zone.isEmpty() && !LocalZone::choosable)
            QSKIP("This row needs its own local time zone, which only the whole machine can change here.");
        // Has to be a named object made before the parse: a temporary would be destroyed at the
        // end of its own statement, before the text is read.
        const LocalZone local(zone);
        const QDateTime parsed = iso_date::parse(text);
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed.date(), expected.date());
        QCOMPARE(parsed.time(), expected.time());
        QCOMPARE(parsed.timeSpec(), expected.timeSpec());
    }

    void rejectsOtherTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("day first") << "17/05/2024";
        // The shape is right but the day does not exist, so matching digits alone is not enough;
        // it must not roll over to 1 March.
        QTest::newRow("no such day") << "2024-02-30";
        QTest::newRow("hour 25") << "2024-05-17T25:00:00";
        QTest::newRow("trailing text") << "2024-05-17 abc";
        // Blanks are not trimmed, so a caller with padded text has to trim it first.
        QTest::newRow("leading blank") << " 2024-05-17";
        // No zone on Earth is further than 18 hours from UTC.
        QTest::newRow("offset +99:99") << "2024-05-17T09:02:11+99:99";
        // One minute past the 18-hour limit, to catch a check that looks at the hours alone.
        QTest::newRow("offset -18:01") << "2024-05-17T09:02:11-18:01";
        // Adding up to 06:00 would put this within the limit, so the minutes need their own check
        // against 59.
        QTest::newRow("offset minutes 60") << "2024-05-17T09:02:11+05:60";
    }
    void rejectsOtherTexts()
    {
        QFETCH(QString, text);
        // Passes only if std::invalid_argument or a type derived from it is thrown; returning an
        // invalid QDateTime would fail the row.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, iso_date::parse(text));
    }

    void formatsPatterns_data()
    {
        QTest::addColumn<QDateTime>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Month, day, hour, minute and second are all single digits, so a lost leading zero shows
        // in the expected texts.
        const QDateTime morning(QDate(2024, 3, 7), QTime(9, 5, 3), Qt::LocalTime);
        QTest::newRow("stored date") << morning << "yyyy-MM-dd"
                                     << "2024-03-07";
        QTest::newRow("leave date") << morning << "dd-MM-yyyy"
                                    << "07-03-2024";
        QTest::newRow("clock date") << morning << "EEE, dd LLL, yyyy"
                                    << "Thu, 07 Mar, 2024";
        QTest::newRow("clock time, morning") << morning << "hh:mm:ss a"
                                             << "09:05:03 AM";
        // On the 12-hour clock hour 0 is written as 12, so a plain hour modulo 12 would wrongly
        // give 00.
        QTest::newRow("midnight is 12 AM")
            << QDateTime(QDate(2024, 3, 7), QTime(0, 0, 1), Qt::LocalTime) << "hh:mm:ss a"
            << "12:00:01 AM";
        QTest::newRow("noon is 12 PM")
            << QDateTime(QDate(2024, 3, 7), QTime(12, 30), Qt::LocalTime) << "hh:mm:ss a"
            << "12:30:00 PM";
        // Midnight UTC is still 4 January west of Greenwich, so converting to local time before
        // formatting would print the wrong day there.
        QTest::newRow("UTC value keeps its own date")
            << QDateTime(QDate(2015, 1, 5), QTime(0, 0), Qt::UTC) << "yyyy-MM-dd"
            << "2015-01-05";
        // Text in single quotes is copied without the quotes, and a single d or H is not padded: 7
        // and 9, not 07 and 09.
        QTest::newRow("quoted text and full names") << morning << "EEEE d MMMM 'at' H"
                                                    << "Thursday 7 March at 9";
    }
    void formatsPatterns()
    {
        QFETCH(QDateTime, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(iso_date::format(value, pattern), expected);
    }

    void ulidTextMatchesTheLayout_data()
    {
        QTest::addColumn<quint64>("time");
        QTest::addColumn<QByteArray>("random");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << quint64(0) << QByteArray(10, '\0') << QString(26, QLatin1Char('0'));
        // Ten characters hold the time and sixteen the bytes, five bits to a character. Bytes 01
        // 02 03 04 05 split into 0, 4, 1, 0, 6, 1, 0, 5, which is the 04106105 after the time; the
        // next five bytes give 0r3gg28a.
        QTest::newRow("known time, counting bytes")
            << quint64(1469922850259) << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 10)
            << "01arz3ndek041061050r3gg28a";
        // The 48 time bits fill ten characters with two bits to spare, so the first character
        // stops at 7 while the rest reach z.
        QTest::newRow("largest") << quint64(0xffffffffffff) << QByteArray(10, '\xff')
                                 << "7zzzzzzzzzzzzzzzzzzzzzzzzz";
    }
    void ulidTextMatchesTheLayout()
    {
        QFETCH(quint64, time);
        QFETCH(QByteArray, random);
        QFETCH(QString, expected);
        ulid::RandomPart bytes{};
        // std::copy checks no bounds, so a row must not supply more bytes than RandomPart holds;
        // the rows here give ten.
        std::copy(random.cbegin(), random.cend(), bytes.begin());
        QCOMPARE(ulid::text(time, bytes), expected);
    }

    void generatedUlidsAreFreshAndWellFormed()
    {
        // The first character is at most 7, and the alphabet leaves out i, l, o and u, which makes
        // 32 symbols in lower case.
        const QRegularExpression form(QStringLiteral("^[0-7][0-9a-hjkmnp-tv-z]{25}$"));
        // Taken before generating, so that the time part of the first ULID can be equal to it or
        // later, but not earlier.
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QString first = ulid::generate();
        const QString second = ulid::generate();
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
        QVERIFY2(form.match(second).hasMatch(), qPrintable(second));
        // Compares only what follows the ten time characters; otherwise a tick of the clock
        // between the two calls could hide a repeated random part.
        QVERIFY(first.mid(10) != second.mid(10));
        // The time part sorts with the creation time.
        QVERIFY(first.left(10) >= ulid::text(quint64(before), {}).left(10));
    }
};

QTEST_GUILESS_MAIN(TestDatesAndUlid)
#include "tst_dates_and_ulid.moc"
