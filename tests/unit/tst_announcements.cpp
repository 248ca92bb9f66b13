#include "announcements/announcement_repository.h"
#include "announcements/announcements_controller.h"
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

// `updatedAt` goes into the JSON as it stands, so a text must bring its own quotes while `null`
// comes bare: `notice("A", "null")` ends in `"updated_at":null}`. The title is not escaped either
// and must hold no quote or backslash.
std::string notice(const std::string &title, const std::string &updatedAt = "\"2024-03-05T10:20:30.000000Z\"")
{
    return R"({"title":")" + title + R"(","description":"Details of )" + title + R"(","updated_at":)" +
           updatedAt + "}";
}

// A comma goes before each notice but the first, so no notices give the valid
// `{"announcements":[]}`.
std::string answerWith(const std::vector<std::string> &notices)
{
    std::string list;
    for (const auto &n : notices)
        list += (list.empty() ? "" : ",") + n;
    return R"({"announcements":[)" + list + "]}";
}

} // namespace

class TestAnnouncements : public test::BackendTest {
    Q_OBJECT

private slots:
    void fetchAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two alike, in order")
            << 200 << QByteArray::fromStdString(answerWith({notice("Holiday"), notice("Holiday")}))
            << "Holiday|Holiday";
        QTest::newRow("space-separated time")
            << 200 << QByteArray::fromStdString(answerWith({notice("A", "\"2024-03-05 10:20:30\"")})) << "A";
        QTest::newRow("empty") << 200 << QByteArray(R"({"announcements":[]})") << "";
        QTest::newRow("one unreadable date fails all")
            << 200 << QByteArray::fromStdString(answerWith({notice("A"), notice("B", "\"yesterday\"")}))
            << "other";
        QTest::newRow("updated_at null")
            << 200 << QByteArray::fromStdString(answerWith({notice("A", "null")})) << "other";
        QTest::newRow("no array") << 200 << QByteArray(R"({"announcements":{}})") << "other";
        QTest::newRow("404 with HTML") << 404 << QByteArray("<html>") << "NotFound:No announcement.";
        QTest::newRow("500 object, all members")
            << 500 << QByteArray(R"({"message":"down","retry":true})") << "Refused:down";
        QTest::newRow("500 not JSON")
            << 500 << QByteArray("<html>")
            << "Unusable:The server sent an answer that could not be read (status 500).";
    }
    void fetchAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        storeDeviceCode();
        m_server->answer("GET", "/api/announcements", {status, body.toStdString()});
        QStringList titles;
        const QString outcome = outcomeOf([&] {
            for (const auto &announcement : await(AnnouncementRepository(*m_api).fetchAnnouncements()))
                titles << announcement->title();
        });
        QCOMPARE(outcome == QLatin1String("success") ? titles.join(QLatin1Char('|')) : outcome, expected);
        QCOMPARE(m_server->requests().at(0).header("Authorization"), "Bearer");
    }

    void controllerOutcomes_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("message");
        QTest::newRow("a list") << true << 200 << QByteArray::fromStdString(answerWith({notice("A")}))
                                << "Loaded"
                                << "";
        // The same text as for a 404, though this answer is a 200 that the repository accepts.
        QTest::newRow("empty list") << true << 200 << QByteArray(R"({"announcements":[]})") << "Error"
                                    << "No announcement.";
        // The empty body could not be read as a list, yet the message asks for registration: the
        // missing device code takes precedence.
        QTest::newRow("no device code") << false << 200 << QByteArray() << "Error"
                                        << "Please register this device.";
        QTest::newRow("object without message") << true << 500 << QByteArray(R"({"error":"x"})") << "Error"
                                                << "The server refused the request without saying why.";
    }
    void controllerOutcomes()
    {
        QFETCH(bool, registered);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, outcome);
        QFETCH(QString, message);
        if (registered)
            storeDeviceCode();
        m_server->answer("GET", "/api/announcements", {status, body.toStdString()});
        AnnouncementsController controller{AnnouncementRepository(*m_api)};
        QSignalSpy spy(&controller, &AnnouncementsController::statusChanged);
        controller.loadAnnouncements();
        // One change to Loading and one to the outcome. The error message is read only after both,
        // when the load has ended.
        QTRY_COMPARE(spy.count(), 2);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", outcome}));
        QCOMPARE(controller.errorMessage(), message);
    }

    void newestListIsShown()
    {
        storeDeviceCode();
        // Two overlapping loads: the first is answered with "First", the second, later, with "Second".
        m_server->answer(
            "GET", "/api/announcements",
            {200, answerWith({notice("First")}), "application/json", std::chrono::milliseconds(100)});
        AnnouncementsController controller{AnnouncementRepository(*m_api)};
        QSignalSpy spy(&controller, &AnnouncementsController::statusChanged);
        controller.loadAnnouncements();
        // The first request must have reached the server before the answer is replaced, or the
        // first load could be given "Second" as well.
        QTRY_COMPARE(m_server->requests().size(), size_t(1));
        // The delays make a wrongly accepted "First" visible: it would set Loaded after about 100
        // ms, and the check 100 ms later would still find it, as "Second" takes 300 ms.
        m_server->answer(
            "GET", "/api/announcements",
            {200, answerWith({notice("Second")}), "application/json", std::chrono::milliseconds(300)});
        // The status is already Loading, so this call adds no change, and the two awaited below
        // are Loading and Loaded.
        controller.loadAnnouncements();
        // The first answer, superseded, is dropped: only the newest load's list shows.
        QTRY_COMPARE(spy.count(), 2);
        // Leaves time for a surplus status change to arrive before the exact list is compared.
        QTest::qWait(100);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "Loaded"}));
        const AnnouncementModel &shown = *controller.announcements();
        QCOMPARE(shown.rowCount(), 1);
        QCOMPARE(shown.data(shown.index(0), AnnouncementModel::TitleRole), QStringLiteral("Second"));
    }

    void equalErrorsAreEmittedOnce()
    {
        storeDeviceCode();
        m_server->answer("GET", "/api/announcements", {503, R"({"message":"Maintenance"})"});
        AnnouncementsController controller{AnnouncementRepository(*m_api)};
        QSignalSpy spy(&controller, &AnnouncementsController::statusChanged);
        controller.loadAnnouncements();
        controller.loadAnnouncements();
        // Both loads must really reach the server; otherwise a second call that did nothing would
        // pass as well.
        QTRY_COMPARE(m_server->requests().size(), size_t(2));
        QTRY_COMPARE(spy.count(), 2);
        // Time for the other load's error to show up as a third change, if it were emitted.
        QTest::qWait(50);
        QCOMPARE(test::statusNames(spy), (QStringList{"Loading", "Error"}));
    }
};

QTEST_GUILESS_MAIN(TestAnnouncements)
#include "tst_announcements.moc"
