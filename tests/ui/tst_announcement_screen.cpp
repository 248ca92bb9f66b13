#include "store/storage_repository.h"

#include "support/api_paths.h"
#include "support/app_window.h"
#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/fake_server.h"
#include "support/log_in.h"
#include "support/temp_store.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using test::await;

namespace {

std::string announcements(const std::vector<std::string> &titles)
{
    std::string list;
    for (const auto &title : titles) {
        list += (list.empty() ? "" : ",") + std::string(R"({"title": ")") + title +
                R"(", "description": "About )" + title + R"(", "updated_at": "2024-03-05T10:20:30Z"})";
    }
    return R"({"announcements": [)" + list + "]}";
}

QStringList textsOf(test::AppWindow &w, const QString &name)
{
    QStringList texts;
    for (const QQuickItem *item : w.findAll(name))
        texts << item->property("text").toString();
    return texts;
}

void clickItem(test::AppWindow &w, const QQuickItem *item)
{
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&w.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

} // namespace

class TestAnnouncementScreen : public test::BackendTest {
    Q_OBJECT

    [[nodiscard]] int loads() const
    {
        const auto requests = m_server->requests();
        return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const auto &request) {
            return request.method == "GET" && request.path == test::apiPath::announcements;
        }));
    }

    // Logs an employee in, opens the announcements from the dashboard and waits for the answer.
    void openAnnouncements(test::AppWindow &w, const test::FakeServer::Answer &answer)
    {
        m_server->answer("GET", test::apiPath::announcements, answer);
        test::logIn(w, *m_server);
        const QSignalSpy states(w.app().announcements(), &AnnouncementsController::statusChanged);
        QVERIFY(w.click(QStringLiteral("announcementsButton")));
        QCOMPARE(w.router().location(), QStringLiteral("/announcements"));
        // Built, and asking at once (the answer may already be in by the time the click returns).
        QTRY_COMPARE(states.size(), 2);
        QCOMPARE(test::statusNames(states).first(), QStringLiteral("Loading"));
        w.settle();
    }

private slots:
    void init()
    {
        BackendTest::init();
        storeDeviceCode();
    }

    void showsTheAnnouncementsAsClosedCards()
    {
        test::AppWindow w(m_server->baseUrl());
        openAnnouncements(w, {200, announcements({"Holiday on Friday", "New canteen menu"})});

        QCOMPARE(w.text(QStringLiteral("announcementsTitle")), QStringLiteral("Announcements"));
        QCOMPARE(textsOf(w, QStringLiteral("announcementTitle")),
                 (QStringList{"Holiday on Friday", "New canteen menu"}));
        QCOMPARE(w.findAll(QStringLiteral("announcementCard")).size(), 2);
        QVERIFY(!w.shows(QStringLiteral("announcementDescription")));
        QCOMPARE(w.text(QStringLiteral("backButton")), QStringLiteral("Back"));
        QVERIFY(w.shows(QStringLiteral("footerDeviceInfoButton")));
    }

    void cardsOpenAndCloseIndependently()
    {
        test::AppWindow w(m_server->baseUrl());
        openAnnouncements(w, {200, announcements({"Holiday on Friday", "New canteen menu"})});
        const auto rows = w.findAll(QStringLiteral("announcementRow"));
        QCOMPARE(rows.size(), 2);

        clickItem(w, rows.at(0));
        QCOMPARE(textsOf(w, QStringLiteral("announcementDescription")),
                 QStringList{"About Holiday on Friday"});

        clickItem(w, w.findAll(QStringLiteral("announcementRow")).at(1));
        QCOMPARE(textsOf(w, QStringLiteral("announcementDescription")),
                 (QStringList{"About Holiday on Friday", "About New canteen menu"}));

        clickItem(w, w.findAll(QStringLiteral("announcementRow")).at(0));
        QCOMPARE(textsOf(w, QStringLiteral("announcementDescription")),
                 QStringList{"About New canteen menu"});
    }

    void failuresShowTheirMessage_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("not found") << 404 << QByteArray() << "No announcement.";
        QTest::newRow("an empty list, as not found")
            << 200 << QByteArray::fromStdString(announcements({})) << "No announcement.";
        QTest::newRow("the server's message")
            << 503 << QByteArray(R"({"message": "Maintenance"})") << "Maintenance";
        QTest::newRow("no message: a plain sentence") << 503 << QByteArray(R"({"error": "down"})")
                                                      << "The server refused the request without saying why.";
    }
    void failuresShowTheirMessage()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        test::AppWindow w(m_server->baseUrl());
        openAnnouncements(w, {status, body.toStdString()});

        QCOMPARE(w.text(QStringLiteral("errorMessageText")), message);
        QVERIFY(w.shows(QStringLiteral("goHomeButton")));
        QCOMPARE(w.text(QStringLiteral("announcementsTitle")), QStringLiteral("Announcements"));
        QVERIFY(!w.shows(QStringLiteral("announcementCard")));
    }

    void loadsWhenBuiltAndAgainAfterAResize()
    {
        test::AppWindow w(m_server->baseUrl());
        openAnnouncements(w, {200, announcements({"Holiday on Friday"})});
        QCOMPARE(loads(), 1);
        m_server->answer("GET", test::apiPath::announcements, {503, R"({"message": "Maintenance"})"});
        QSignalSpy states(w.app().announcements(), &AnnouncementsController::statusChanged);

        // A burst of size changes asks once.
        w.window().resize(1000, 700);
        w.window().resize(1100, 720);
        QTRY_COMPARE(states.size(), 2);
        QCOMPARE(test::statusNames(states).first(), QStringLiteral("Loading"));
        QCOMPARE(loads(), 2);
        QCOMPARE(w.text(QStringLiteral("errorMessageText")), QStringLiteral("Maintenance"));
    }

    void backReturnsToTheDashboard()
    {
        test::AppWindow w(m_server->baseUrl());
        openAnnouncements(w, {200, announcements({"Holiday on Friday"})});

        QVERIFY(w.click(QStringLiteral("backButton")));

        QCOMPARE(w.router().location(), QStringLiteral("/dashboard"));
        QTRY_VERIFY(w.shows(QStringLiteral("checkInButton")));
        QCOMPARE(w.text(QStringLiteral("employeeName")), QStringLiteral("Asha Rao"));
        QCOMPARE(loads(), 1);
    }
};

QTEST_MAIN(TestAnnouncementScreen)
#include "tst_announcement_screen.moc"
