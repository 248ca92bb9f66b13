#include "components/clock.h"
#include "store/storage_repository.h"

#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/log_in.h"
#include "support/temp_store.h"

#include <QColor>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>

using test::await;

namespace {

// Today for every form of this test: Tuesday 5 March 2024, so forms open on 06-03-2024.
const QDate today(2024, 3, 5);

std::string leaveList(const std::string &rows)
{
    return R"({"leave_requests": {"data": [)" + rows + "]}}";
}

std::string leaveRow(const std::string &from, const std::string &to, const std::string &remark,
                     const std::string &status)
{
    return R"({"from_date": ")" + from + "\"" + (to.empty() ? "" : R"(, "to_date": ")" + to + "\"") +
           R"(, "remark": ")" + remark + R"(", "status": ")" + status + R"("})";
}

void clickItem(test::AppWindow &w, const QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&w.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

QColor colorOf(const QQuickItem *item, const char *property)
{
    return item->property(property).value<QColor>();
}

} // namespace

class TestLeaveScreens : public test::BackendTest {
    Q_OBJECT

    [[nodiscard]] int requestCount(const std::string &method, const std::string &path) const
    {
        const auto requests = m_server->requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [&](const auto &request) {
            return request.method == method && request.path == path;
        }));
    }

    [[nodiscard]] QList<QJsonObject> applications() const
    {
        QList<QJsonObject> bodies;
        for (const auto &request : m_server->requests()) {
            if (request.method == "POST" && request.path == test::apiPath::applyLeave)
                bodies << QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
        }
        return bodies;
    }

    static LeaveController::Status leaveStatus(test::AppWindow &w) { return w.app().leave()->status(); }

    // Opens the requests page above the dashboard and waits until the list request has been answered.
    void openRequests(test::AppWindow &w, const test::FakeServer::Answer &answer)
    {
        m_server->answer("GET", test::apiPath::leaveRequests, answer);
        test::logIn(w, *m_server);
        w.router().push(Router::Route::LeaveRequests);
        QTRY_VERIFY(leaveStatus(w) == LeaveController::Status::Loaded ||
                    leaveStatus(w) == LeaveController::Status::Error);
        w.settle();
    }

    // Opens the application form the way the employee does: through "Apply Leave".
    void openForm(test::AppWindow &w)
    {
        openRequests(w, {200, leaveList("")});
        QVERIFY(w.click(QStringLiteral("applyLeaveButton")));
        QCOMPARE(w.router().location(), QStringLiteral("/leave-requests/apply-leave"));
        QTRY_VERIFY(w.shows(QStringLiteral("leaveApplyForm")));
        w.settle();
        // The new requests page beneath the form has asked for the list again.
        QTRY_COMPARE(requestCount("GET", test::apiPath::leaveRequests), 2);
        QTRY_COMPARE(leaveStatus(w), LeaveController::Status::Loaded);
    }

    // Opens a date picker from its field and waits until it has finished opening.
    static void openPicker(test::AppWindow &w, const QString &field)
    {
        QVERIFY(w.click(field));
        QTRY_VERIFY(w.shows(QStringLiteral("datePicker")));
        QTRY_VERIFY(w.find(QStringLiteral("datePicker"))->property("opened").toBool());
    }

    // Waits until the open picker has finished closing: while it fades out, it still holds the
    // pointer.
    static void waitUntilClosed(const QQuickItem *picker)
    {
        QVERIFY(picker);
        QTRY_VERIFY(!picker->isVisible());
    }

    // The day cells of the month on show, by day of the month.
    static std::map<int, QQuickItem *> dayCells(test::AppWindow &w)
    {
        std::map<int, QQuickItem *> cells;
        for (QQuickItem *cell : w.findAll(QStringLiteral("datePickerDay")))
            cells[cell->property("day").toInt()] = cell;
        return cells;
    }

    static QList<int> enabledDays(test::AppWindow &w)
    {
        QList<int> days;
        for (const auto &[day, cell] : dayCells(w)) {
            if (cell->isEnabled())
                days << day;
        }
        return days;
    }

    static QList<int> daysFromTo(int first, int last)
    {
        QList<int> days;
        for (int day = first; day <= last; ++day)
            days << day;
        return days;
    }

    static bool enabled(test::AppWindow &w, const QString &name)
    {
        const QQuickItem *item = w.find(name);
        return item && item->isEnabled();
    }

    // Picks `day` of the month on show in the open picker and confirms it.
    static void pickDay(test::AppWindow &w, int day)
    {
        const auto cells = dayCells(w);
        QVERIFY(cells.count(day) == 1);
        clickItem(w, cells.at(day));
        QVERIFY(enabled(w, QStringLiteral("datePickerOk")));
        const QQuickItem *picker = w.find(QStringLiteral("datePicker"));
        QVERIFY(w.click(QStringLiteral("datePickerOk")));
        waitUntilClosed(picker);
    }

private slots:
    void initTestCase() { Clock::setFixedTime(QDateTime(today, QTime(10, 0))); }

    void init()
    {
        BackendTest::init();
        storeDeviceCode();
    }

    void eachRequestShowsItsDatesAndAStatusChip_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("label");
        QTest::newRow("approved: green")
            << QByteArray::fromStdString(leaveRow("2024-03-07", "2024-03-09", "Family visit", "approved"))
            << "07-03-2024-09-03-2024"
            << "APPROVED" << QColor(0xC8E6C9) << QColor(0x1B5E20);
        QTest::newRow("rejected: red")
            << QByteArray::fromStdString(leaveRow("2024-03-07", "2024-03-09", "Family visit", "rejected"))
            << "07-03-2024-09-03-2024"
            << "REJECTED" << QColor(0xFFCDD2) << QColor(0xB71C1C);
        QTest::newRow("any other word: amber")
            << QByteArray::fromStdString(leaveRow("2024-03-07", "2024-03-09", "Family visit", "pending"))
            << "07-03-2024-09-03-2024"
            << "PENDING" << QColor(0xFFECB3) << QColor(0xFF6F00);
        QTest::newRow("a word the terminal does not know: amber")
            << QByteArray::fromStdString(leaveRow("2024-03-07", "2024-03-09", "Family visit", "on hold"))
            << "07-03-2024-09-03-2024"
            << "ON HOLD" << QColor(0xFFECB3) << QColor(0xFF6F00);
        QTest::newRow("another letter case is another word")
            << QByteArray::fromStdString(leaveRow("2024-03-07", "2024-03-09", "Family visit", "Approved"))
            << "07-03-2024-09-03-2024"
            << "APPROVED" << QColor(0xFFECB3) << QColor(0xFF6F00);
        QTest::newRow("no end date: the start twice")
            << QByteArray::fromStdString(leaveRow("2024-03-07", "", "Family visit", "approved"))
            << "07-03-2024-07-03-2024"
            << "APPROVED" << QColor(0xC8E6C9) << QColor(0x1B5E20);
    }
    void eachRequestShowsItsDatesAndAStatusChip()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, title);
        QFETCH(QString, chip);
        QFETCH(QColor, background);
        QFETCH(QColor, label);
        test::AppWindow w(m_server->baseUrl());
        openRequests(w, {200, leaveList(row.toStdString())});

        QCOMPARE(w.text(QStringLiteral("leaveRequestTitle")), title);
        QCOMPARE(w.text(QStringLiteral("leaveRequestRemark")), QStringLiteral("Family visit"));
        const QQuickItem *statusChip = w.find(QStringLiteral("statusChip"));
        QVERIFY(statusChip);
        QCOMPARE(statusChip->property("text").toString(), chip);
        QCOMPARE(colorOf(statusChip, "color"), background);
        QCOMPARE(statusChip->property("border").value<QObject *>()->property("color").value<QColor>(),
                 background);
        QCOMPARE(colorOf(statusChip, "labelColor"), label);
    }

    void listShowsTheHeaderAndTheRowsInTheServersOrder()
    {
        test::AppWindow w(m_server->baseUrl());
        openRequests(w, {200, leaveList(leaveRow("2024-03-07", "", "First", "approved") + "," +
                                        leaveRow("2024-02-01", "2024-02-02", "Second", "rejected") + "," +
                                        leaveRow("2024-04-10", "", "Third", "pending"))});

        QCOMPARE(w.text(QStringLiteral("leaveRequestsTitle")), QStringLiteral("My Leave Requests"));
        QCOMPARE(w.text(QStringLiteral("applyLeaveButton")), QStringLiteral("Apply Leave"));
        QStringList remarks;
        for (const QQuickItem *remark : w.findAll(QStringLiteral("leaveRequestRemark")))
            remarks << remark->property("text").toString();
        QCOMPARE(remarks, (QStringList{"First", "Second", "Third"}));
        QCOMPARE(w.text(QStringLiteral("backButton")), QStringLiteral("Back"));
        QVERIFY(w.shows(QStringLiteral("footerDeviceInfoButton")));
    }

    void aDateThatCannotBeShownMarksItsRowAlone()
    {
        test::AppWindow w(m_server->baseUrl());
        openRequests(w, {200, leaveList(leaveRow("2024-03-07", "", "First", "approved") + "," +
                                        leaveRow("0000-01-01", "", "Second", "pending"))});

        QStringList titles;
        for (const QQuickItem *title : w.findAll(QStringLiteral("leaveRequestTitle")))
            titles << title->property("text").toString();
        QCOMPARE(titles, (QStringList{"07-03-2024-07-03-2024", "Dates cannot be shown"}));
        QVERIFY(!w.shows(QStringLiteral("errorMessageText")));
    }

    void emptyOrMissingList_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty list: the header, nothing below")
            << 200 << QByteArray::fromStdString(leaveList("")) << QString();
        QTest::newRow("not found: the message, no way to the form")
            << 404 << QByteArray() << QStringLiteral("No leave request found.");
        QTest::newRow("the server's message")
            << 500 << QByteArray(R"({"message": "Server busy"})") << QStringLiteral("Server busy");
    }
    void emptyOrMissingList()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        test::AppWindow w(m_server->baseUrl());
        openRequests(w, {status, body.toStdString()});

        QVERIFY(!w.shows(QStringLiteral("leaveRequestTitle")));
        QCOMPARE(w.shows(QStringLiteral("applyLeaveButton")), error.isEmpty());
        QCOMPARE(w.shows(QStringLiteral("leaveRequestsTitle")), error.isEmpty());
        QCOMPARE(w.text(QStringLiteral("errorMessageText")), error);
        QCOMPARE(w.shows(QStringLiteral("goHomeButton")), !error.isEmpty());
        QVERIFY(w.shows(QStringLiteral("backButton")));
    }

    void loadsWhenBuiltAndAgainAfterAResize()
    {
        test::AppWindow w(m_server->baseUrl());
        openRequests(w, {200, leaveList(leaveRow("2024-03-07", "", "First", "approved"))});
        QCOMPARE(requestCount("GET", test::apiPath::leaveRequests), 1);
        QSignalSpy states(w.app().leave(), &LeaveController::statusChanged);

        // A burst of size changes asks once.
        w.window().resize(1000, 700);
        w.window().resize(1100, 720);
        QTRY_COMPARE(states.size(), 2);
        QCOMPARE(test::statusNames(states), (QStringList{"Loading", "Loaded"}));
        QCOMPARE(requestCount("GET", test::apiPath::leaveRequests), 2);
        QCOMPARE(w.text(QStringLiteral("leaveRequestRemark")), QStringLiteral("First"));
    }

    void backPopsThePage_data()
    {
        QTest::addColumn<bool>("fromTheForm");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("shown");
        QTest::newRow("requests: the dashboard") << false << "/dashboard"
                                                 << "dashboardScreen";
        QTest::newRow("form: the requests page beneath, not built again") << true << "/leave-requests"
                                                                          << "leaveRequestsList";
    }
    void backPopsThePage()
    {
        QFETCH(bool, fromTheForm);
        QFETCH(QString, location);
        QFETCH(QString, shown);
        test::AppWindow w(m_server->baseUrl());
        if (fromTheForm)
            openForm(w);
        else
            openRequests(w, {200, leaveList("")});
        const int loads = requestCount("GET", test::apiPath::leaveRequests);

        QVERIFY(w.click(QStringLiteral("backButton")));

        QCOMPARE(w.router().location(), location);
        QTRY_VERIFY(w.shows(shown));
        w.settle();
        QCOMPARE(requestCount("GET", test::apiPath::leaveRequests), loads);
    }

    void formOpensOnTomorrowAndLoadsTheListBeneath()
    {
        test::AppWindow w(m_server->baseUrl());
        openForm(w);

        QCOMPARE(w.text(QStringLiteral("leaveApplyTitle")), QStringLiteral("Apply for leave"));
        QCOMPARE(w.text(QStringLiteral("leaveStartDateField")), QStringLiteral("06-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveEndDateField")), QStringLiteral("06-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveDayCount")), QStringLiteral("No. of Days: 1 Day(s)"));
        QCOMPARE(w.text(QStringLiteral("leaveReasonField")), QString());
        QCOMPARE(w.text(QStringLiteral("applyButton")), QStringLiteral("Apply"));
        QVERIFY(w.shows(QStringLiteral("backButton")));
        QVERIFY(w.shows(QStringLiteral("footerDeviceInfoButton")));
        // "Apply Leave" builds a new requests page beneath the form, which asks again.
        QCOMPARE(w.router().pages().size(), 3);
        QCOMPARE(requestCount("GET", test::apiPath::leaveRequests), 2);

        // The dates cannot be typed into.
        QVERIFY(w.type(QStringLiteral("leaveStartDateField"), QStringLiteral("1")));
        QCOMPARE(w.text(QStringLiteral("leaveStartDateField")), QStringLiteral("06-03-2024"));
    }

    void startPickerOffersTodayToThirtyDaysAhead()
    {
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        openPicker(w, QStringLiteral("leaveStartDateField"));

        // The month of today, nothing selected, nothing before today.
        QCOMPARE(w.text(QStringLiteral("datePickerMonth")), QStringLiteral("March 2024"));
        QVERIFY(!enabled(w, QStringLiteral("datePickerOk")));
        QCOMPARE(enabledDays(w), daysFromTo(5, 31));
        QCOMPARE(dayCells(w).size(), std::size_t(31));
        // Each day under its weekday: Friday the 1st five columns right of Sunday the 3rd, a week above.
        const auto cells = dayCells(w);
        const QPointF friday = cells.at(1)->mapToScene({0, 0});
        const QPointF sunday = cells.at(3)->mapToScene({0, 0});
        QCOMPARE(friday.x() - sunday.x(), 5 * cells.at(3)->width());
        QCOMPARE(sunday.y() - friday.y(), cells.at(3)->height());
        QVERIFY(!enabled(w, QStringLiteral("datePickerPreviousMonth")));

        // A click on a day before today selects nothing.
        clickItem(w, dayCells(w).at(4));
        QVERIFY(!enabled(w, QStringLiteral("datePickerOk")));

        QVERIFY(w.click(QStringLiteral("datePickerNextMonth")));
        QCOMPARE(w.text(QStringLiteral("datePickerMonth")), QStringLiteral("April 2024"));
        QCOMPARE(enabledDays(w), daysFromTo(1, 4));
        QVERIFY(!enabled(w, QStringLiteral("datePickerNextMonth")));
        QVERIFY(enabled(w, QStringLiteral("datePickerPreviousMonth")));

        pickDay(w, 4);
        QCOMPARE(w.text(QStringLiteral("leaveStartDateField")), QStringLiteral("04-04-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveEndDateField")), QStringLiteral("04-04-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveDayCount")), QStringLiteral("No. of Days: 1 Day(s)"));
    }

    void endPickerOffersTheStartToTenDaysAfter()
    {
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        openPicker(w, QStringLiteral("leaveStartDateField"));
        pickDay(w, 7);

        openPicker(w, QStringLiteral("leaveEndDateField"));
        QCOMPARE(w.text(QStringLiteral("datePickerMonth")), QStringLiteral("March 2024"));
        QCOMPARE(enabledDays(w), daysFromTo(7, 17));
        QVERIFY(!enabled(w, QStringLiteral("datePickerNextMonth")));
        clickItem(w, dayCells(w).at(18));
        QVERIFY(!enabled(w, QStringLiteral("datePickerOk")));
        pickDay(w, 9);
        QCOMPARE(w.text(QStringLiteral("leaveStartDateField")), QStringLiteral("07-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveEndDateField")), QStringLiteral("09-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveDayCount")), QStringLiteral("No. of Days: 3 Day(s)"));

        // A new start date takes the end date with it.
        openPicker(w, QStringLiteral("leaveStartDateField"));
        pickDay(w, 28);
        QCOMPARE(w.text(QStringLiteral("leaveEndDateField")), QStringLiteral("28-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveDayCount")), QStringLiteral("No. of Days: 1 Day(s)"));

        // A range across two months: the end picker opens on the start's month and reaches the next.
        openPicker(w, QStringLiteral("leaveEndDateField"));
        QCOMPARE(enabledDays(w), daysFromTo(28, 31));
        QVERIFY(w.click(QStringLiteral("datePickerNextMonth")));
        QCOMPARE(enabledDays(w), daysFromTo(1, 7));
        pickDay(w, 7);
        QCOMPARE(w.text(QStringLiteral("leaveEndDateField")), QStringLiteral("07-04-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveDayCount")), QStringLiteral("No. of Days: 11 Day(s)"));
    }

    void dismissingAPickerPicksNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("a press outside") << "outside";
    }
    void dismissingAPickerPicksNothing()
    {
        QFETCH(QString, how);
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        openPicker(w, QStringLiteral("leaveStartDateField"));
        clickItem(w, dayCells(w).at(20));
        QVERIFY(enabled(w, QStringLiteral("datePickerOk")));
        const QQuickItem *picker = w.find(QStringLiteral("datePicker"));

        if (how == QLatin1String("escape"))
            QTest::keyClick(&w.window(), Qt::Key_Escape);
        else if (how == QLatin1String("cancel"))
            QVERIFY(w.click(QStringLiteral("datePickerCancel")));
        else
            QTest::mouseClick(&w.window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));

        waitUntilClosed(picker);
        QCOMPARE(w.text(QStringLiteral("leaveStartDateField")), QStringLiteral("06-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveEndDateField")), QStringLiteral("06-03-2024"));
        // Opened again, it starts over with nothing selected.
        openPicker(w, QStringLiteral("leaveStartDateField"));
        QVERIFY(!enabled(w, QStringLiteral("datePickerOk")));
    }

    void keyboardAlonePicksADate_data()
    {
        QTest::addColumn<QList<int>>("confirmKeys");
        QTest::newRow("Enter on the selected day") << QList<int>{Qt::Key_Return};
        QTest::newRow("Tab past Cancel to OK") << QList<int>{Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space};
    }
    void keyboardAlonePicksADate()
    {
        QFETCH(QList<int>, confirmKeys);
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        w.find(QStringLiteral("leaveEndDateField"))->forceActiveFocus();

        QTest::keyClick(&w.window(), Qt::Key_Space);
        QTRY_VERIFY(w.shows(QStringLiteral("datePicker")));
        QTRY_VERIFY(w.find(QStringLiteral("datePicker"))->property("opened").toBool());
        // From the first day (the start, the 6th) two days on, and selected.
        QTest::keyClick(&w.window(), Qt::Key_Right);
        QTest::keyClick(&w.window(), Qt::Key_Right);
        QTest::keyClick(&w.window(), Qt::Key_Return);
        QVERIFY(enabled(w, QStringLiteral("datePickerOk")));
        const QQuickItem *picker = w.find(QStringLiteral("datePicker"));
        for (const int key : confirmKeys)
            QTest::keyClick(&w.window(), static_cast<Qt::Key>(key));

        waitUntilClosed(picker);
        QCOMPARE(w.text(QStringLiteral("leaveEndDateField")), QStringLiteral("08-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveDayCount")), QStringLiteral("No. of Days: 3 Day(s)"));
    }

    void applyRefusesOnlyAnEmptyReason_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::newRow("no characters: refused") << "";
        QTest::newRow("a single space is a reason") << " ";
        QTest::newRow("sent as typed") << " Wedding ";
    }
    void applyRefusesOnlyAnEmptyReason()
    {
        QFETCH(QString, reason);
        m_server->answer("POST", test::apiPath::applyLeave, {201, "{}"});
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        if (!reason.isEmpty())
            QVERIFY(w.type(QStringLiteral("leaveReasonField"), reason));

        QVERIFY(w.click(QStringLiteral("applyButton")));

        if (reason.isEmpty()) {
            QCOMPARE(w.app().toasts()->titles(), QStringList{"Please enter reason for leave."});
            QCOMPARE(leaveStatus(w), LeaveController::Status::Loaded);
            QVERIFY(w.shows(QStringLiteral("leaveApplyForm")));
            QVERIFY(applications().isEmpty());
            return;
        }
        QTRY_COMPARE(applications().size(), 1);
        const QJsonObject body = applications().constFirst();
        QCOMPARE(body.value(QStringLiteral("from_date")).toString(), QStringLiteral("2024-03-06"));
        QCOMPARE(body.value(QStringLiteral("to_date")).toString(), QStringLiteral("2024-03-06"));
        QCOMPARE(body.value(QStringLiteral("is_from_date_half_day")).toString(), QStringLiteral("false"));
        QCOMPARE(body.value(QStringLiteral("is_to_date_half_day")).toString(), QStringLiteral("false"));
        QCOMPARE(body.value(QStringLiteral("remark")).toString(), reason);
    }

    void refusedApplicationReturnsToTheFilledInForm_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("toast");
        QTest::newRow("the server's message")
            << 422 << QByteArray(R"({"message":"Overlaps"})") << "Leave error: Overlaps";
        QTest::newRow("no message: a plain sentence")
            << 422 << QByteArray(R"({"errors":["from_date"]})")
            << "Leave error: The server refused the request without saying why.";
        QTest::newRow("not found") << 404 << QByteArray() << "Leave error: Resource not found";
    }
    void refusedApplicationReturnsToTheFilledInForm()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, toast);
        m_server->answer("POST", test::apiPath::applyLeave, {status, body.toStdString()});
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        openPicker(w, QStringLiteral("leaveEndDateField"));
        pickDay(w, 8);
        QVERIFY(w.type(QStringLiteral("leaveReasonField"), QStringLiteral("Wedding")));

        QVERIFY(w.click(QStringLiteral("applyButton")));

        // Waiting from the moment the controller says the application is under way.
        QVERIFY(!w.shows(QStringLiteral("leaveApplyForm")));
        QCOMPARE(w.text(QStringLiteral("waitingIndicatorText")), QStringLiteral("Please wait..."));

        QTRY_COMPARE(w.app().toasts()->titles(), QStringList{toast});
        QVERIFY(w.shows(QStringLiteral("leaveApplyForm")));
        QCOMPARE(w.router().location(), QStringLiteral("/leave-requests/apply-leave"));
        QCOMPARE(w.text(QStringLiteral("leaveStartDateField")), QStringLiteral("06-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveEndDateField")), QStringLiteral("08-03-2024"));
        QCOMPARE(w.text(QStringLiteral("leaveReasonField")), QStringLiteral("Wedding"));
    }

    void theFormHearsOnlyItsOwnApplication()
    {
        m_server->answer("POST", test::apiPath::applyLeave,
                         {201, "{}", "application/json", std::chrono::milliseconds(800)});
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        QVERIFY(w.type(QStringLiteral("leaveReasonField"), QStringLiteral("Wedding")));
        QVERIFY(w.click(QStringLiteral("applyButton")));

        // While the application is held, the list beneath reloads and fails.
        m_server->answer("GET", test::apiPath::leaveRequests, {500, R"({"message":"Database down"})"});
        w.window().resize(1000, 700);
        QTRY_COMPARE(requestCount("GET", test::apiPath::leaveRequests), 3);
        QTRY_COMPARE(leaveStatus(w), LeaveController::Status::Error);
        QTest::qWait(50);
        // Not the form's failure: no toast, and no way to apply a second time.
        QVERIFY(w.app().toasts()->titles().isEmpty());
        QVERIFY(!w.shows(QStringLiteral("applyButton")));

        QTRY_COMPARE(w.app().toasts()->titles(), QStringList{"Leave applied successfully."});
        QCOMPARE(requestCount("POST", test::apiPath::applyLeave), 1);
    }

    void successfulApplicationShowsTheSuccessOnTheRequestsPage()
    {
        m_server->answer("POST", test::apiPath::applyLeave, {201, "{}"});
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        QVERIFY(w.type(QStringLiteral("leaveReasonField"), QStringLiteral("Wedding")));

        QVERIFY(w.click(QStringLiteral("applyButton")));

        QTRY_COMPARE(w.router().location(), QStringLiteral("/leave-requests"));
        QCOMPARE(w.app().toasts()->titles(), QStringList{"Leave applied successfully."});
        QCOMPARE(w.router().pages().size(), 2);
        QTRY_COMPARE(w.text(QStringLiteral("successMessageText")),
                     QStringLiteral("Leave applied successfully."));
        w.settle();
        // The page beneath the form is uncovered, not built again: no new load replaces the success.
        QCOMPARE(requestCount("GET", test::apiPath::leaveRequests), 2);
        QVERIFY(!w.shows(QStringLiteral("applyLeaveButton")));
    }

    void leavingTheRequestsAfterAnApplicationEndsTheSession()
    {
        m_server->answer("POST", test::apiPath::applyLeave, {201, "{}"});
        m_server->answer("POST", test::apiPath::logout, {200, "{}"});
        test::AppWindow w(m_server->baseUrl());
        openForm(w);
        QVERIFY(w.type(QStringLiteral("leaveReasonField"), QStringLiteral("Wedding")));
        QVERIFY(w.click(QStringLiteral("applyButton")));
        QTRY_VERIFY(w.shows(QStringLiteral("successMessageText")));
        w.settle();

        QVERIFY(w.click(QStringLiteral("backButton")));

        // Beneath lies the login screen, which the next person must not find logged in.
        QCOMPARE(w.router().location(), QStringLiteral("/"));
        QTRY_VERIFY(w.shows(QStringLiteral("loginForm")));
        QTRY_COMPARE(requestCount("POST", test::apiPath::logout), 1);
        QVERIFY(!w.session().isLoggedIn());
    }
};

QTEST_MAIN(TestLeaveScreens)
#include "tst_leave_screens.moc"
