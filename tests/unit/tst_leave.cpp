#include "leave/leave_controller.h"
#include "leave/leave_request_repository.h"
#include "store/storage_repository.h"

#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/failure_kind.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QSignalSpy>
#include <QTest>

using test::await;
using test::outcomeOf;

namespace {

// Midnight local time. An application sends only the date part, as the expected body in
// applicationSendsTextMembersInOrder() shows.
QDateTime day(int year, int month, int dayOfMonth)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(0, 0), Qt::LocalTime);
}

// Applies for leave through the form, as the page does.
void applyFor(LeaveController &leave)
{
    LeaveApplyForm form;
    form.setReason(QStringLiteral("r"));
    leave.apply(&form);
}

} // namespace

class TestLeave : public test::BackendTest {
    Q_OBJECT

private slots:
    void readsRecords_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("both dates") << QByteArray(R"({"from_date":"2024-03-07","to_date":"2024-03-09"})")
                                    << "07-03-2024"
                                    << "09-03-2024";
        // Without an end date the leave is a single day, so the end shows the start date; an
        // explicit null counts as absent.
        QTest::newRow("no end date") << QByteArray(R"({"from_date":"2024-03-07"})") << "07-03-2024"
                                     << "07-03-2024";
        QTest::newRow("null end date")
            << QByteArray(R"({"from_date":"2024-03-07","to_date":null})") << "07-03-2024"
            << "07-03-2024";
        // 22:30 at five hours behind UTC is 03:30 UTC on the next day, so the 7th is shown as the
        // 8th.
        QTest::newRow("zone: the UTC day")
            << QByteArray(R"({"from_date":"2024-03-07T22:30:00-05:00"})") << "08-03-2024"
            << "08-03-2024";
        // The same clock time without an offset is not converted, and the 7th stays the 7th.
        QTest::newRow("no zone: its own day")
            << QByteArray(R"({"from_date":"2024-03-07T22:30:00"})") << "07-03-2024"
            << "07-03-2024";
        // A date the terminal cannot show marks its own row, and the rest of the list still shows.
        QTest::newRow("from date day-first: unreadable") << QByteArray(R"({"from_date":"07/03/2024"})") << ""
                                                         << "";
        // The text has the right shape, but QDate has no year 0. Only the end date is lost; the
        // start still shows.
        QTest::newRow("to date in year 0: unreadable")
            << QByteArray(R"({"from_date":"2024-03-07","to_date":"0000-01-01"})") << "07-03-2024"
            << "";
        // The half-day members may hold any type, and a null name in action_by is accepted. A name
        // that is a number is not, as oneBadRecordFailsTheList() shows.
        QTest::newRow("half-day flags and action shapes ignored")
            << QByteArray(
                   R"({"from_date":"2024-03-07","is_from_date_half_day":[1],"is_to_date_half_day":"x",)"
                   R"("action_by":{"name":null},"action_remark":"ok"})")
            << "07-03-2024"
            << "07-03-2024";
    }
    void readsRecords()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, from);
        QFETCH(QString, to);
        Json object = Json::parse(record.toStdString());
        // Outer and doubled spaces must come back unchanged, so nothing trims or collapses the
        // remark.
        object["remark"] = " Family  visit ";
        object["status"] = "approved";
        const LeaveRequest request = LeaveRequest::fromJson(object);
        QCOMPARE(request.fromDate(), from);
        QCOMPARE(request.toDate(), to);
        // An unreadable date is shown as empty text, so a record counts as readable only when both
        // expected texts are filled.
        QCOMPARE(request.datesReadable(), !from.isEmpty() && !to.isEmpty());
        QCOMPARE(request.remark(), QStringLiteral(" Family  visit "));
        QCOMPARE(request.status(), QStringLiteral("approved"));
    }

    // These faults fail the whole list, unlike a date text that cannot be read, which spoils only
    // its own row. The difference is a member that is absent or of the wrong JSON type against a
    // text with an unusable value.
    void oneBadRecordFailsTheList_data()
    {
        QTest::addColumn<QByteArray>("element");
        QTest::newRow("remark null") << QByteArray(
            R"({"from_date":"2024-03-07","remark":null,"status":"x"})");
        QTest::newRow("status missing") << QByteArray(R"({"from_date":"2024-03-07","remark":"r"})");
        QTest::newRow("from date missing") << QByteArray(R"({"remark":"r","status":"x"})");
        QTest::newRow("to date a number")
            << QByteArray(R"({"from_date":"2024-03-07","to_date":7,"remark":"r","status":"x"})");
        QTest::newRow("action_by text")
            << QByteArray(R"({"from_date":"2024-03-07","remark":"r","status":"x","action_by":"HR"})");
        QTest::newRow("action_by name a number")
            << QByteArray(R"({"from_date":"2024-03-07","remark":"r","status":"x","action_by":{"name":5}})");
        QTest::newRow("action_remark a number")
            << QByteArray(R"({"from_date":"2024-03-07","remark":"r","status":"x","action_remark":1})");
        QTest::newRow("not an object") << QByteArray("[]");
    }
    void oneBadRecordFailsTheList()
    {
        QFETCH(QByteArray, element);
        // A good record comes first, so the failure can only come from the element added after it.
        Json list =
            Json::array({Json::parse(R"({"from_date":"2024-03-01","remark":"fine","status":"pending"})")});
        list.push_back(Json::parse(element.toStdString()));
        // The expected outcome is plain "other", not a kind with a message such as
        // "NotFound:Resource not found".
        QCOMPARE(outcomeOf([&] { (void)LeaveRequest::fromList(list); }), QStringLiteral("other"));
    }

    void applicationSendsTextMembersInOrder()
    {
        storeDeviceCode();
        m_server->answer("POST", "/api/employee/apply-leave", {201, R"({"id":9})"});
        await(LeaveRequestRepository(*m_api).applyLeave(day(2024, 3, 7), day(2024, 3, 9), false, true,
                                                        QStringLiteral(" Fever ")));
        const auto request = m_server->requests().at(0);
        // The body is compared as one string, which pins the order of the members, the year-first
        // dates, the half-day flags sent as the texts "false" and "true", and the untrimmed
        // remark.
        QCOMPARE(request.body,
                 R"({"from_date":"2024-03-07","to_date":"2024-03-09","is_from_date_half_day":"false",)"
                 R"("is_to_date_half_day":"true","remark":" Fever "})");
        QCOMPARE(request.header("Content-Type"), "application/json; charset=utf-8");
        QCOMPARE(request.header("X-Device-Code"), "dev-1");
        // Only a device code is set up in this case, so the scheme word stands alone with no token
        // after it.
        QCOMPARE(request.header("Authorization"), "Bearer");
    }

    void applicationAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // Any 2xx is an accepted application, whatever its body.
        QTest::newRow("201 object") << 201 << QByteArray("{}") << "success";
        QTest::newRow("201 empty body") << 201 << QByteArray() << "success";
        QTest::newRow("201 array") << 201 << QByteArray("[]") << "success";
        QTest::newRow("200 object") << 200 << QByteArray(R"({"ok":true})") << "success";
        QTest::newRow("204") << 204 << QByteArray() << "success";
        // A 404 gets a fixed message and its body is not used, so an HTML page does no harm.
        QTest::newRow("404") << 404 << QByteArray("<html>") << "NotFound:Resource not found";
        // The server's own message is passed on when the body is an object that has one.
        QTest::newRow("422") << 422 << QByteArray(R"({"message":"Too long"})") << "Refused:Too long";
        // The body is valid JSON but not an object, so there is no message to take and the text is
        // built from the status code.
        QTest::newRow("500 null") << 500 << QByteArray("null")
                                  << "Refused:The server answered with status 500 and no details.";
    }
    void applicationAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        storeDeviceCode();
        m_server->answer("POST", "/api/employee/apply-leave", {status, body.toStdString()});
        QCOMPARE(outcomeOf([&] {
                     await(LeaveRequestRepository(*m_api).applyLeave(day(2024, 3, 7), day(2024, 3, 7), false,
                                                                     false, QStringLiteral("r")));
                 }),
                 expected);
    }

    void listAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two records")
            << 200
            << QByteArray(
                   R"({"leave_requests":{"data":[)"
                   R"({"from_date":"2024-03-07","remark":"a","status":"approved"},)"
                   R"({"from_date":"2024-04-01","to_date":"2024-04-02","remark":"b","status":"pending"}]}})")
            << "07-03-2024 approved|01-04-2024 pending";
        QTest::newRow("empty") << 200 << QByteArray(R"({"leave_requests":{"data":[]}})") << "";
        QTest::newRow("no data") << 200 << QByteArray(R"({"leave_requests":{}})") << "other";
        QTest::newRow("data not an array")
            << 200 << QByteArray(R"({"leave_requests":{"data":{}}})") << "other";
        QTest::newRow("404") << 404 << QByteArray() << "NotFound:No leave request found.";
        QTest::newRow("500 object") << 500 << QByteArray(R"({"message":"down"})") << "Refused:down";
    }
    void listAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        storeDeviceCode();
        m_server->answer("GET", "/api/employee/leave-requests", {status, body.toStdString()});
        QStringList rows;
        const QString outcome = outcomeOf([&] {
            for (const auto &request : await(LeaveRequestRepository(*m_api).fetchLeaveRequests()))
                rows << request->fromDate() + QLatin1Char(' ') + request->status();
        });
        QCOMPARE(outcome == QLatin1String("success") ? rows.join(QLatin1Char('|')) : outcome, expected);
    }

    void noDeviceCodeSendsNothing()
    {
        const LeaveRequestRepository repository(*m_api);
        const QString unregistered = QStringLiteral("Unregistered:Please register this device.");
        QCOMPARE(outcomeOf([&] { (void)await(repository.fetchLeaveRequests()); }), unregistered);
        QCOMPARE(outcomeOf([&] {
                     (void)await(
                         repository.applyLeave(day(2024, 3, 7), day(2024, 3, 7), false, false, QString()));
                 }),
                 unregistered);
        QVERIFY(m_server->requests().empty());
    }

    void controllerSequences()
    {
        storeDeviceCode();
        m_server->answer("GET", "/api/employee/leave-requests", {404, ""});
        m_server->answer("POST", "/api/employee/apply-leave", {201, "{}"});
        LeaveController leave{LeaveRequestRepository(*m_api)};
        QSignalSpy spy(&leave, &LeaveController::statusChanged);
        QSignalSpy applied(&leave, &LeaveController::applied);
        QSignalSpy applicationFailures(&leave, &LeaveController::applicationFailed);

        leave.loadLeaveRequests();
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(leave.errorMessage(), QStringLiteral("No leave request found."));
        // A failing load is not the form's failure.
        QCOMPARE(applicationFailures.count(), 0);

        applyFor(leave);
        QTRY_COMPARE(spy.count(), 4);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "Error", "Applying", "Applied"}));
        QCOMPARE(applied.count(), 1);
        // An application does not reload the list.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 4);
    }

    void overlappingLoads()
    {
        storeDeviceCode();
        m_server->answer("GET", "/api/employee/leave-requests", {200, R"({"leave_requests":{"data":[]}})"});
        LeaveController leave{LeaveRequestRepository(*m_api)};
        QSignalSpy spy(&leave, &LeaveController::statusChanged);
        // Both calls are made before the event loop runs again, so the second starts while the
        // first is still unanswered.
        leave.loadLeaveRequests();
        leave.loadLeaveRequests();
        // The second load is not swallowed: both requests reach the server, although the status
        // changes only twice.
        QTRY_COMPARE(m_server->requests().size(), size_t(2));
        QTRY_COMPARE(spy.count(), 2);
        QTest::qWait(50);
        // One loading state; the second empty list equals the first and is dropped.
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "Loaded"}));

        // The new answer holds a row, so it differs from the empty list shown so far and cannot be
        // dropped as equal.
        m_server->answer(
            "GET", "/api/employee/leave-requests",
            {200, R"({"leave_requests":{"data":[{"from_date":"2024-03-07","remark":"a","status":"x"}]}})"});
        spy.clear();
        leave.loadLeaveRequests();
        leave.loadLeaveRequests();
        // Only the newest load's answer is shown; the first, superseded, is dropped.
        QTRY_COMPARE(m_server->requests().size(), size_t(4));
        // Waiting for the count alone would miss a late extra change; the short wait after it
        // gives a superseded answer time to show up.
        QTRY_COMPARE(spy.count(), 2);
        QTest::qWait(50);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "Loaded"}));
        // The model holds one row, not two, so the two answers were not added together.
        const LeaveRequestModel &rows = *leave.requests();
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.data(rows.index(0), LeaveRequestModel::FromDateRole), QStringLiteral("07-03-2024"));
        QCOMPARE(rows.data(rows.index(0), LeaveRequestModel::RemarkRole), QStringLiteral("a"));
    }

    void controllerFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Failure::Kind>("kind");
        QTest::newRow("422 object") << 422 << QByteArray(R"({"message":"Overlaps","field":"from_date"})")
                                    << "Overlaps" << Failure::Kind::Refused;
        QTest::newRow("422 without a message")
            << 422 << QByteArray(R"({"note":"queued"})")
            << "The server refused the request without saying why." << Failure::Kind::Refused;
        QTest::newRow("array body") << 500 << QByteArray("[1]")
                                    << "The server answered with status 500 and no details."
                                    << Failure::Kind::Refused;
    }
    void controllerFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(Failure::Kind, kind);
        storeDeviceCode();
        m_server->answer("POST", "/api/employee/apply-leave", {status, body.toStdString()});
        LeaveController leave{LeaveRequestRepository(*m_api)};
        QSignalSpy spy(&leave, &LeaveController::statusChanged);
        QSignalSpy applicationFailures(&leave, &LeaveController::applicationFailed);
        applyFor(leave);
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::statusNames(spy), (QStringList{"Applying", "Error"}));
        QCOMPARE(leave.errorMessage(), message);
        QCOMPARE(applicationFailures.count(), 1);
        QCOMPARE(applicationFailures.at(0).at(0), message);
        QCOMPARE(leave.failure(), (Failure{.kind = kind, .message = message}));
    }
};

QTEST_GUILESS_MAIN(TestLeave)
#include "tst_leave.moc"
