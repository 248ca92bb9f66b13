#include "support/answers.h"
#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/backend_test.h"
#include "support/fake_server.h"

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
        QTest::newRow("login") << Router::Route::Home << "loginProceedButton"
                               << "";
        QTest::newRow("toast") << Router::Route::Home << "loginProceedButton"
                               << "loginProceedButton";
        QTest::newRow("device info") << Router::Route::DeviceInfo << "goBackButton"
                                     << "";
        QTest::newRow("dashboard") << Router::Route::Dashboard << "checkOutButton"
                                   << "";
        QTest::newRow("announcements") << Router::Route::Announcements << "announcementCard"
                                       << "";
        QTest::newRow("leave requests") << Router::Route::LeaveRequests << "leaveRequestItem"
                                        << "";
        QTest::newRow("leave application") << Router::Route::ApplyLeave << "applyButton"
                                           << "";
        QTest::newRow("date picker") << Router::Route::ApplyLeave << "applyButton"
                                     << "leaveStartDateField";
    }
    void everyPageHasFingerSizedTargets()
    {
        QFETCH(Router::Route, route);
        QFETCH(QString, shown);
        QFETCH(QString, opened);
        storeDeviceCode();
        m_server->answer(
            "POST", test::apiPath::login,
            {200, test::loginAnswer(test::employeeRecord(),
                                    nlohmann::json::parse(R"([{"check_in_time": "2024-05-17 09:00:00"}])"))});
        m_server->answer("GET", test::apiPath::deviceInfo,
                         {200, R"({"message": "Registered as Front desk"})"});
        m_server->answer("GET", test::apiPath::announcements, {200, test::announcementsAnswer("Picnic")});
        m_server->answer("GET", test::apiPath::leaveRequests, {200, test::leaveRequestsAnswer("Trip")});
        test::AppWindow w(m_server->baseUrl());
        if (route != Router::Route::Home && route != Router::Route::DeviceInfo) {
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
