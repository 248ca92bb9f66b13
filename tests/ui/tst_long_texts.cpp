#include "core/display_text.h"

#include "support/app_window.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/log_in.h"

#include <QTest>

#include <string>
#include <utility>

namespace {

// Far longer than any screen can show, and well under the answer's size cap: laid out whole, such
// a text held the window for seconds.
const std::string longText(300'000, 'W');

} // namespace

class TestLongTexts : public test::BackendTest {
    Q_OBJECT

private slots:
    // Each server text a screen shows arrives cut to what a screen can show, ending in an ellipsis,
    // and the page goes on taking input.
    void serverTextsAreShownBounded_data()
    {
        QTest::addColumn<Router::Route>("route");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("then");
        const auto text = [](const std::string &json) { return QByteArray::fromStdString(json); };
        const QString back = QStringLiteral("backButton");
        const int line = displayText::lineLimit;
        const int paragraph = displayText::paragraphLimit;

        QTest::newRow("dashboard: the employee's name")
            << Router::Dashboard << "/api/login" << 200
            << text(test::loginAnswer(test::employeeRecord(longText, "Clerk"))) << "employeeName" << line
            << "dashboardBackButton";
        QTest::newRow("dashboard: the designation")
            << Router::Dashboard << "/api/login" << 200
            << text(test::loginAnswer(test::employeeRecord("Asha Rao", longText))) << "employeeCodeLine"
            << line + 7 << "dashboardBackButton";
        QTest::newRow("login: the server's refusal")
            << Router::Home << "/api/login" << 401 << text(R"({"message": ")" + longText + R"("})")
            << "toastTitle" << line << "toastCloseButton";
        QTest::newRow("announcements: a title")
            << Router::Announcements << "/api/announcements" << 200
            << text(R"({"announcements": [{"title": ")" + longText +
                    R"(", "description": "d", "updated_at": "2024-03-05T10:20:30Z"}]})")
            << "announcementTitle" << line << back;
        QTest::newRow("announcements: the failure")
            << Router::Announcements << "/api/announcements" << 500
            << text(R"({"message": ")" + longText + R"("})") << "errorMessageText" << line << back;
        QTest::newRow("leave requests: a remark")
            << Router::LeaveRequests << "/api/employee/leave-requests" << 200
            << text(R"({"leave_requests": {"data": [{"from_date": "2024-03-06", "remark": ")" + longText +
                    R"(", "status": "pending"}]}})")
            << "leaveRequestRemark" << paragraph << back;
        QTest::newRow("leave requests: a status")
            << Router::LeaveRequests << "/api/employee/leave-requests" << 200
            << text(R"({"leave_requests": {"data": [{"from_date": "2024-03-06", "remark": "r", "status": ")" +
                    longText + R"("}]}})")
            << "statusChip" << line << back;
        QTest::newRow("device info: the registration message")
            << Router::DeviceInfo << "/api/device-info" << 200
            << text(R"({"message": ")" + longText + R"("})") << "registrationMessage" << line
            << "goBackButton";
    }
    void serverTextsAreShownBounded()
    {
        QFETCH(Router::Route, route);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, item);
        QFETCH(int, limit);
        QFETCH(QString, then);
        storeDeviceCode();
        m_server->answer("POST", "/api/login", {200, test::loginAnswer()});
        m_server->answer(path == QLatin1String("/api/login") ? "POST" : "GET", path.toStdString(),
                         {status, body.toStdString()});
        test::AppWindow w(m_server->baseUrl());

        if (route == Router::Home) {
            QVERIFY(w.type(QStringLiteral("loginCodeField"), QStringLiteral("1023")));
            QVERIFY(w.type(QStringLiteral("loginPinField"), QStringLiteral("1234")));
            QVERIFY(w.click(QStringLiteral("loginProceedButton")));
        } else if (route == Router::DeviceInfo) {
            w.router().go(route);
        } else {
            w.session().login(QStringLiteral("1023"), QStringLiteral("1234"));
            QTRY_VERIFY(w.session().isLoggedIn());
            if (route != Router::Dashboard)
                w.router().push(route);
        }

        QTRY_VERIFY(w.shows(item));
        const QString shown = w.text(item);
        QVERIFY2(shown.size() <= limit, qPrintable(QStringLiteral("%1 characters").arg(shown.size())));
        QVERIFY(shown.endsWith(QChar(0x2026)));
        // The page still takes input, once what carries the button has stopped sliding in.
        QTRY_VERIFY(!w.find(QStringLiteral("pageStack"))->property("busy").toBool());
        QPointF last(-1, -1);
        QTRY_VERIFY(w.shows(then) && std::exchange(last, w.find(then)->mapToScene(QPointF(0, 0))) == last);
        QVERIFY(w.click(then));
        QTRY_VERIFY(!w.shows(item));
    }
};

QTEST_MAIN(TestLongTexts)
#include "tst_long_texts.moc"
