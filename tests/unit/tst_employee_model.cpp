/*
 * Checks how an employee record is read from a server answer and written to its stored form. The
 * tests feed JSON to fromJson and look at the fields, at the checked-in rule worked out from the
 * attendance list, or at the refusal of a malformed record. Writing goes the other way and is
 * checked twice, as exact text and by reading that text back. The stored form is narrower than the
 * answer: attendance is left out and dates shrink to a day, so a restored record is not equal to
 * the original in everything.
 */
#include "records/employee.h"

#include <QTest>

namespace {

Json parse(const char *text)
{
    return Json::parse(text);
}

} // namespace

class TestEmployeeModel : public QObject {
    Q_OBJECT

private slots:
    void readsTheLoginAnswer()
    {
        // Keys the record has no use for, such as salary, must not make the reading fail, and a
        // null field becomes an empty optional.
        const Employee employee = Employee::fromJson(parse(R"({
            "access_token": "ignored",
            "employee": {"name": "Asha Rao", "father_name": null, "gender": "F", "address": "12 Hill Rd",
                         "phone": "555", "email": "asha@example.com", "designation": "Engineer",
                         "code": "E-1023", "country": "IN", "birth_date": "1990-05-17",
                         "joining_date": "2015-01-05T00:00:00Z", "salary": 10},
            "attendance": [{"date": "2024-05-17", "check_in_time": "2024-05-17 09:02:11", "check_out_time": null}]
        })"));
        QCOMPARE(employee.name(), QStringLiteral("Asha Rao"));
        QCOMPARE(employee.fatherName(), std::nullopt);
        QCOMPARE(employee.code(), QStringLiteral("E-1023"));
        QCOMPARE(employee.designation(), QStringLiteral("Engineer"));
        // A text with only a date is read as local midnight, so just the calendar day is compared
        // here.
        QCOMPARE(employee.birthDate()->date(), QDate(1990, 5, 17));
        // QDateTime equality compares moments, so this holds only if the Z was honoured and the
        // text not taken as local time.
        QCOMPARE(employee.joiningDate(), QDateTime(QDate(2015, 1, 5), QTime(0, 0), Qt::UTC));
        QCOMPARE(employee.attendance().size(), 1);
        QVERIFY(employee.isCheckedIn());
    }

    // The rule is a check-in time together with a check-out time that is null or missing. No list,
    // a null list and an empty list all mean not checked in.
    void checkedInTakesAnOpenEntry_data()
    {
        QTest::addColumn<QByteArray>("attendance");
        QTest::addColumn<bool>("checkedIn");
        QTest::newRow("absent") << QByteArray() << false;
        QTest::newRow("null") << QByteArray(R"(, "attendance": null)") << false;
        QTest::newRow("empty") << QByteArray(R"(, "attendance": [])") << false;
        QTest::newRow("in, out null")
            << QByteArray(
                   R"(, "attendance": [{"check_in_time": "2024-05-17 09:02:11", "check_out_time": null}])")
            << true;
        QTest::newRow("in and out")
            << QByteArray(
                   R"(, "attendance": [{"check_in_time": "2024-05-17 09:02:11", "check_out_time": "2024-05-17 18:00:00"}])")
            << false;
        // A missing check-out is not the only condition: without a check-in time the entry is not
        // open.
        QTest::newRow("out without in")
            << QByteArray(R"(, "attendance": [{"check_out_time": "2024-05-17 18:00:00"}])") << false;
        // A closed first entry must not settle the answer: the second has no check_out_time at
        // all, which counts like null, so the result is true.
        QTest::newRow("second entry open")
            << QByteArray(
                   R"(, "attendance": [{"check_in_time": "2024-05-16 09:00:00", "check_out_time": "2024-05-16 17:00:00"},
                                            {"check_in_time": "2024-05-17 09:00:00"}])")
            << true;
    }
    void checkedInTakesAnOpenEntry()
    {
        QFETCH(QByteArray, attendance);
        QFETCH(bool, checkedIn);
        // The fragment is glued in before the closing brace and therefore brings its own leading
        // comma. An empty fragment leaves {"employee": {"name": "A"}}, the case with no attendance
        // key.
        const Employee employee =
            Employee::fromJson(Json::parse(R"({"employee": {"name": "A"})" + attendance + "}"));
        QCOMPARE(employee.isCheckedIn(), checkedIn);
    }

    void rejectsMalformedRecords_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no employee") << QByteArray(R"({"attendance": []})");
        QTest::newRow("employee null") << QByteArray(R"({"employee": null})");
        QTest::newRow("employee not an object") << QByteArray(R"({"employee": "Asha"})");
        QTest::newRow("not an object") << QByteArray(R"([1])");
        // A number is not turned into text, even where the field would read well as digits.
        QTest::newRow("code is a number") << QByteArray(R"({"employee": {"code": 1023}})");
        QTest::newRow("date is a number") << QByteArray(R"({"employee": {"birth_date": 19900517}})");
        // Only null or a missing key means no date; an empty text is refused like any other
        // unreadable date.
        QTest::newRow("empty date text") << QByteArray(R"({"employee": {"joining_date": ""}})");
        // The employee object is empty in the attendance rows because missing fields are allowed,
        // which leaves the attendance as the sole reason for refusal.
        QTest::newRow("attendance is an object") << QByteArray(R"({"employee": {}, "attendance": {}})");
        QTest::newRow("entry is not an object") << QByteArray(R"({"employee": {}, "attendance": [1]})");
        // Entries are checked before parts of them are discarded, so a bad value fails the whole
        // record even where nothing would have used it.
        QTest::newRow("entry date day-first, though not kept")
            << QByteArray(R"({"employee": {}, "attendance": [{"date": "17/05/2024"}]})");
        QTest::newRow("check-in time unparsable")
            << QByteArray(R"({"employee": {}, "attendance": [{"check_in_time": "nine"}]})");
    }
    void rejectsMalformedRecords()
    {
        QFETCH(QByteArray, answer);
        // The JSON parser runs inside the try as well, so a row must hold well-formed JSON; a
        // typing slip would throw there and pass without testing fromJson.
        try {
            (void)Employee::fromJson(Json::parse(answer.toStdString()));
            QFAIL("a malformed record was accepted");
        } catch (const std::exception &failure) {
            // The type of exception is left open, but it must derive from std::exception and carry
            // some text.
            QVERIFY(std::string(failure.what()).size() > 0);
        }
    }

    void storedFormRoundTrips()
    {
        const Employee original = Employee::fromJson(parse(R"({
            "employee": {"name": "Asha Rao", "code": "E-1023", "designation": "Engineer",
                         "birth_date": "1990-05-17", "joining_date": null, "phone": "555"},
            "attendance": [{"check_in_time": "2024-05-17 09:02:11"}]
        })"));
        const Json stored = original.toJson();
        // The exact text pins three things: fields without a value are written as null, the keys
        // keep a fixed order, and attendance is absent. Changing any of them changes the stored
        // format.
        QCOMPARE(QString::fromStdString(stored.dump()),
                 QStringLiteral(
                     R"({"employee":{"name":"Asha Rao","father_name":null,"gender":null,"address":null,)"
                     R"("phone":"555","email":null,"designation":"Engineer","code":"E-1023","country":null,)"
                     R"("birth_date":"1990-05-17","joining_date":null}})"));

        // Goes through text and back, as stored data would, and not straight from one JSON object
        // to the next.
        const Employee restored = Employee::fromJson(Json::parse(stored.dump()));
        QCOMPARE(restored.name(), original.name());
        QCOMPARE(restored.code(), original.code());
        QCOMPARE(restored.designation(), original.designation());
        // The stored day has no zone, so it comes back as local midnight.
        QCOMPARE(restored.birthDate(), QDateTime(QDate(1990, 5, 17), QTime(0, 0), Qt::LocalTime));
        QCOMPARE(restored.joiningDate(), std::nullopt);
        // Follows from the attendance not being stored: a restored employee is not checked in,
        // even though the original was.
        QVERIFY(restored.attendance().isEmpty());
    }

    void utcDateIsStoredAsItsUtcDay()
    {
        // Midnight UTC on the 5th is 19:00 on the 4th in New York, so converting to local time
        // before writing would store 2015-01-04 there.
        const Employee employee =
            Employee::fromJson(parse(R"({"employee": {"joining_date": "2015-01-05T00:00:00Z"}})"));
        QCOMPARE(employee.toJson().at("employee").at("joining_date").get<std::string>(), "2015-01-05");
    }
};

QTEST_GUILESS_MAIN(TestEmployeeModel)
#include "tst_employee_model.moc"
