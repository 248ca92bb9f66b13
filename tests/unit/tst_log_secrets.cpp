#include "announcements/announcements_controller.h"
#include "core/log_handler.h"
#include "core/log_line.h"
#include "leave/leave_controller.h"
#include "session/session_controller.h"

#include "support/backend_test.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char token[] = "tok-7f3a9c-secret";
constexpr char pin[] = "86420";
constexpr char remark[] = "remark-visible-only-to-hr";
constexpr char address[] = "221B Hidden Lane";

QStringList g_lines;

// Each message as the Windows Event Log gets it, which is also the log file's line after its time and level.
void capture(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    g_lines << logLine::text(context.category, message);
}

std::string loginAnswer()
{
    Json answer{{"access_token", token},
                {"employee", {{"name", "Asha Rao"}, {"code", "E-1023"}, {"address", address}}},
                {"attendance", Json::array()}};
    return answer.dump();
}

} // namespace

/// A whole visit with every log category on, answered and refused: the log, the log file and the
/// Event Log's texts alike, names requests and failures, never the token, the PIN, a request body or
/// the employee's record.
class TestLogSecrets : public test::BackendTest {
    Q_OBJECT

private slots:
    void aWholeVisitLogsNoSecret_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("answered") << 200;
        QTest::newRow("refused") << 500;
    }
    void aWholeVisitLogsNoSecret()
    {
        QFETCH(int, status);
        storeDeviceCode();
        m_server->answer("POST", "/api/login", {200, loginAnswer()});
        const std::string echo = Json{{"message", std::string("bad ") + token}}.dump();
        m_server->answer("POST", "/api/employee/apply-leave", {status == 200 ? 201 : status, echo});
        m_server->answer("GET", "/api/employee/leave-requests", {status, echo});
        m_server->answer("GET", "/api/announcements", {status, echo});
        m_server->answer("POST", "/api/employee/mark-attendance", {status, Json{{"message", "ok"}}.dump()});
        m_server->answer("POST", "/logout", {status, "{}"});

        QLoggingCategory::setFilterRules(QStringLiteral("pellum.*=true"));
        g_lines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(capture);
        const QTemporaryDir folder;
        const QString logFile = folder.filePath(QStringLiteral("pellum.log"));
        {
            // The log handler passes every message on to the capture.
            const LogHandler handler = installLogHandler({.file = logFile});
            SessionController session{*m_api};
            QSignalSpy sessionStates(&session, &SessionController::statusChanged);
            session.login(QStringLiteral("E-1023"), QString::fromLatin1(pin));
            QTRY_VERIFY(session.isLoggedIn());
            LeaveController leave{LeaveRequestRepository(*m_api)};
            QSignalSpy leaveStates(&leave, &LeaveController::statusChanged);
            LeaveApplyForm form;
            form.setReason(QString::fromLatin1(remark));
            leave.apply(&form);
            leave.loadLeaveRequests();
            AnnouncementsController announcements{AnnouncementRepository(*m_api)};
            QSignalSpy announcementStates(&announcements, &AnnouncementsController::statusChanged);
            announcements.loadAnnouncements();
            QTRY_VERIFY(leaveStates.count() >= 3 && announcementStates.count() >= 2);
            session.markAttendance();
            QTRY_VERIFY(!session.isLoggedIn() && sessionStates.count() >= 4);
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());

        QFile file(logFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QString &log : {g_lines.join(u'\n'), QString::fromUtf8(file.readAll())}) {
            QVERIFY2(log.contains(QStringLiteral("pellum.net POST /api/login 200")), qPrintable(log));
            for (const char *secret : {token, pin, remark, address, "Bearer", "emp_code"})
                QVERIFY2(!log.contains(QString::fromLatin1(secret)), secret);
        }
    }
};

QTEST_GUILESS_MAIN(TestLogSecrets)
#include "tst_log_secrets.moc"
