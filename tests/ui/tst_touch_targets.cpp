#include "support/app_window.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/log_in.h"

#include <QTest>

#include <functional>

namespace {

// A finger needs this much, in logical pixels, whatever the control looks like.
constexpr qreal smallestTarget = 48;

bool takesTouches(const QQuickItem *item)
{
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled();
    return item->inherits("ButtonArea") || item->inherits("QQuickTextInput") ||
           item->inherits("QQuickTextEdit");
}

// "name (class) width×height" for each visible item below `root` that a finger could miss.
QStringList smallTargets(QQuickItem *root)
{
    QStringList small;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (!test::reallyVisible(item))
            return;
        if (takesTouches(item) && (item->width() < smallestTarget || item->height() < smallestTarget))
            small << QStringLiteral("%1 (%2) %3×%4")
                         .arg(item->objectName(), QString::fromLatin1(item->metaObject()->className()))
                         .arg(item->width())
                         .arg(item->height());
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(root);
    return small;
}

} // namespace

class TestTouchTargets : public test::BackendTest {
    Q_OBJECT

private slots:
    void everyPageHasFingerSizedTargets_data()
    {
        QTest::addColumn<Router::Route>("route");
        QTest::addColumn<QString>("shown");  // an item of the page, present once it has its data
        QTest::addColumn<QString>("opened"); // an item clicked first, such as a dialog's field
        QTest::newRow("login") << Router::Home << "loginProceedButton"
                               << "";
        QTest::newRow("toast") << Router::Home << "loginProceedButton"
                               << "loginProceedButton";
        QTest::newRow("device info") << Router::DeviceInfo << "goBackButton"
                                     << "";
        QTest::newRow("dashboard") << Router::Dashboard << "checkOutButton"
                                   << "";
        QTest::newRow("announcements") << Router::Announcements << "announcementCard"
                                       << "";
        QTest::newRow("leave requests") << Router::LeaveRequests << "leaveRequestItem"
                                        << "";
        QTest::newRow("leave application") << Router::ApplyLeave << "applyButton"
                                           << "";
        QTest::newRow("date picker") << Router::ApplyLeave << "applyButton"
                                     << "leaveStartDateField";
    }
    void everyPageHasFingerSizedTargets()
    {
        QFETCH(Router::Route, route);
        QFETCH(QString, shown);
        QFETCH(QString, opened);
        storeDeviceCode();
        m_server->answer(
            "POST", "/api/login",
            {200, test::loginAnswer(test::employeeRecord(),
                                    nlohmann::json::parse(R"([{"check_in_time": "2024-05-17 09:00:00"}])"))});
        m_server->answer("GET", "/api/device-info", {200, R"({"message": "Registered as Front desk"})"});
        m_server->answer("GET", "/api/announcements",
                         {200, R"({"announcements": [{"title": "Picnic", "description": "Friday",
                                   "updated_at": "2024-05-17"}]})"});
        m_server->answer("GET", "/api/employee/leave-requests",
                         {200, R"({"leave_requests": {"data": [{"from_date": "2024-05-20", "remark": "Trip",
                                   "status": "pending"}]}})"});
        test::AppWindow w(m_server->baseUrl());
        if (route != Router::Home && route != Router::DeviceInfo) {
            w.session().login(QStringLiteral("1023"), QStringLiteral("1234"));
            QTRY_VERIFY(w.session().isLoggedIn());
        }
        w.router().go(route);
        QTRY_VERIFY(w.shows(shown));
        w.settle();
        if (opened == QLatin1String("loginProceedButton")) {
            // Without a code: a toast says so.
            QVERIFY(w.click(opened));
            QTRY_VERIFY(w.shows(QStringLiteral("toastCloseButton")));
        } else if (!opened.isEmpty()) {
            QVERIFY(w.click(opened));
            QTRY_VERIFY(w.shows(QStringLiteral("datePicker")));
            QTRY_VERIFY(w.find(QStringLiteral("datePicker"))->property("opened").toBool());
        }

        const QStringList small = smallTargets(w.window().contentItem());
        QVERIFY2(small.isEmpty(), qPrintable(small.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TestTouchTargets)
#include "tst_touch_targets.moc"
