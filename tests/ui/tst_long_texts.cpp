#include "core/display_text.h"

#include "support/answers.h"
#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/backend_test.h"
#include "support/fake_server.h"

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
            << Router::Route::Dashboard << test::apiPath::login << 200
            << text(test::loginAnswer(test::employeeRecord(longText, "Clerk"))) << "employeeName" << line
            << "dashboardBackButton";
        QTest::newRow("dashboard: the designation")
            << Router::Route::Dashboard << test::apiPath::login << 200
            << text(test::loginAnswer(test::employeeRecord("Asha Rao", longText))) << "employeeCodeLine"
            << line + 7 << "dashboardBackButton";
        QTest::newRow("login: the server's refusal")
            << Router::Route::Home << test::apiPath::login << 401
            << text(R"({"message": ")" + longText + R"("})") << "toastTitle" << line << "toastCloseButton";
        QTest::newRow("announcements: a title")
            << Router::Route::Announcements << test::apiPath::announcements << 200
            << text(test::announcementsAnswer(longText)) << "announcementTitle" << line << back;
        QTest::newRow("announcements: the failure")
            << Router::Route::Announcements << test::apiPath::announcements << 500
            << text(R"({"message": ")" + longText + R"("})") << "errorMessageText" << line << back;
        QTest::newRow("leave requests: a remark")
            << Router::Route::LeaveRequests << test::apiPath::leaveRequests << 200
            << text(test::leaveRequestsAnswer(longText)) << "leaveRequestRemark" << paragraph << back;
        QTest::newRow("leave requests: a status")
            << Router::Route::LeaveRequests << test::apiPath::leaveRequests << 200
            << text(test::leaveRequestsAnswer("r", longText)) << "statusChip" << line << back;
        QTest::newRow("device info: the registration message")
            << Router::Route::DeviceInfo << test::apiPath::deviceInfo << 200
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
        m_server->answer("POST", test::apiPath::login, {200, test::loginAnswer()});
        m_server->answer(path == QLatin1String(test::apiPath::login) ? "POST" : "GET", path.toStdString(),
                         {status, body.toStdString()});
        test::AppWindow w(m_server->baseUrl());

        if (route == Router::Route::Home) {
            QVERIFY(w.type(QStringLiteral("loginCodeField"), QStringLiteral("1023")));
            QVERIFY(w.type(QStringLiteral("loginPinField"), QStringLiteral("1234")));
            QVERIFY(w.click(QStringLiteral("loginProceedButton")));
        } else if (route == Router::Route::DeviceInfo) {
            w.router().go(route);
        } else {
            w.session().login(QStringLiteral("1023"), QStringLiteral("1234"));
            QTRY_VERIFY(w.session().isLoggedIn());
            if (route != Router::Route::Dashboard)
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
