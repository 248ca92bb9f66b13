#include "announcements/announcement_repository.h"
#include "announcements/announcements_controller.h"
#include "leave/leave_controller.h"
#include "leave/leave_request_repository.h"

#include "support/answers.h"
#include "support/api_paths.h"
#include "support/backend_test.h"
#include "support/fake_server.h"

#include <QAbstractItemModel>
#include <QSignalSpy>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

namespace {

// A list that a page loads, and how to read what it shows.
struct Subject {
    std::unique_ptr<QObject> controller;
    std::function<void()> load;
    std::function<QString()> shown; ///< the first row's text, or the failure's message
    std::string path;
    std::function<std::string(const std::string &)> listOf; ///< an answer with one row
    /// What it showed after each status it announced, the empty text while nothing.
    std::shared_ptr<QStringList> seen = std::make_shared<QStringList>();
};

// Records on `subject.seen` what it shows after each status its controller announces.
template <typename Controller> Subject watched(Subject subject, Controller *controller)
{
    QObject::connect(controller, &Controller::statusChanged, controller,
                     [seen = subject.seen, shown = subject.shown] { *seen << shown(); });
    return subject;
}

Subject subjectFor(const QString &name, ApiClient &api)
{
    if (name == QLatin1String("announcements")) {
        auto controller = std::make_unique<AnnouncementsController>(AnnouncementRepository(api));
        AnnouncementsController *c = controller.get();
        return watched(
            Subject{std::move(controller), [c] { c->loadAnnouncements(); },
                    [c] {
                        if (c->status() == AnnouncementsController::Status::Error)
                            return c->errorMessage();
                        QAbstractItemModel *rows = c->announcements();
                        return rows->data(rows->index(0, 0), AnnouncementModel::TitleRole).toString();
                    },
                    test::apiPath::announcements,
                    [](const std::string &title) { return test::announcementsAnswer(title); }},
            c);
    }
    auto controller = std::make_unique<LeaveController>(LeaveRequestRepository(api));
    LeaveController *c = controller.get();
    return watched(Subject{std::move(controller), [c] { c->loadLeaveRequests(); },
                           [c] {
                               if (c->status() == LeaveController::Status::Error)
                                   return c->errorMessage();
                               QAbstractItemModel *rows = c->requests();
                               return rows->data(rows->index(0, 0), LeaveRequestModel::RemarkRole).toString();
                           },
                           test::apiPath::leaveRequests,
                           [](const std::string &remark) { return test::leaveRequestsAnswer(remark); }},
                   c);
}

} // namespace

class TestNewestAnswer : public test::BackendTest {
    Q_OBJECT

private slots:
    // A list loaded again shows the answer to the newest load: the load it superseded is dropped when
    // it ends, whether it ends before or after the newest one, and whatever it ends with.
    void theNewestLoadIsShown_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("olderEndsLast");
        QTest::addColumn<int>("olderStatus");
        QTest::addColumn<bool>("freshIsFailure");
        for (const QString list : {QStringLiteral("announcements"), QStringLiteral("leave")}) {
            const auto name = [&](const char *what) {
                return (list + QStringLiteral(": ") + QLatin1String(what)).toUtf8();
            };
            QTest::newRow(name("the older list ends last").constData()) << list << true << 200 << false;
            QTest::newRow(name("the older failure ends last").constData()) << list << true << 500 << false;
            QTest::newRow(name("the older list ends first").constData()) << list << false << 200 << false;
            QTest::newRow(name("the older list ends last, over a fresh failure").constData())
                << list << true << 200 << true;
        }
    }
    void theNewestLoadIsShown()
    {
        QFETCH(QString, list);
        QFETCH(bool, olderEndsLast);
        QFETCH(int, olderStatus);
        QFETCH(bool, freshIsFailure);
        storeDeviceCode();
        Subject subject = subjectFor(list, *m_api);
        const std::string older = olderStatus == 200 ? subject.listOf("Yesterday") : R"({"message": "boom"})";
        const test::FakeServer::Answer fresh =
            freshIsFailure ? test::FakeServer::Answer{500, R"({"message": "Fresh failure"})"}
                           : test::FakeServer::Answer{200, subject.listOf("Fresh notice")};
        const QString freshText =
            freshIsFailure ? QStringLiteral("Fresh failure") : QStringLiteral("Fresh notice");
        const auto late = olderEndsLast ? 800ms : 200ms;

        m_server->answer("GET", subject.path, {olderStatus, older, "application/json", late});
        subject.load();
        QTRY_COMPARE(m_server->requests().size(), size_t(1));
        m_server->answer("GET", subject.path,
                         {fresh.status, fresh.body, fresh.contentType, olderEndsLast ? 0ms : 800ms});
        subject.load();

        QTRY_COMPARE(subject.shown(), freshText);
        // Past the later of the two answers: the fresh one still stands.
        QTest::qWait(1200);
        QCOMPARE(subject.shown(), freshText);
        QCOMPARE(m_server->requests().size(), size_t(2));
        // Nor did the older answer show in between.
        QCOMPARE(*subject.seen, (QStringList{QString(), freshText}));
    }
};

QTEST_GUILESS_MAIN(TestNewestAnswer)
#include "tst_newest_answer.moc"
