#include "announcements/announcement_repository.h"
#include "net/api_client.h"
#include "net/api_failure.h"
#include "session/auth_repository.h"
#include "session/employee_repository.h"
#include "store/storage_repository.h"

#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/raw_http_server.h"

#include <QTest>

using test::await;
using test::RawHttpServer;
using Behaviour = RawHttpServer::Behaviour;

namespace {

// The login, the attendance marking and the announcements each go through their own repository, so
// a bad answer has to be handled on all three paths.
enum class Call { Login, MarkAttendance, Announcements };

// Extra header lines must each end in CRLF, because the blank line that closes the head is added
// straight after them. The length is taken from the body, so "{}" is announced as 2 bytes.
QByteArray answerWith(const QByteArray &statusLine, const QByteArray &body, const QByteArray &headers = {})
{
    return "HTTP/1.1 " + statusLine +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n" + headers + "\r\n" + body;
}

// Depth 3 gives [[[]]]: valid JSON however deep, so a refusal is about the depth and not the
// syntax.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// The {other} mark is still in place here; it can be filled in only once the second server runs
// and has an address.
QByteArray redirectTo(const QByteArray &statusLine)
{
    return answerWith(statusLine, "", "Location: {other}/api/login\r\n");
}

// The message of the failure that `call` ends with, or "success".
QString outcomeOf(ApiClient &client, Call call)
{
    try {
        switch (call) {
        case Call::Login:
            (void)await(AuthRepository(client).login(QStringLiteral("E1"), QStringLiteral("4321")));
            break;
        case Call::MarkAttendance:
            (void)await(EmployeeRepository(client).markAttendance());
            break;
        case Call::Announcements:
            (void)await(AnnouncementRepository(client).fetchAnnouncements());
            break;
        }
        return QStringLiteral("success");
    } catch (const std::exception &failure) {
        return QString::fromUtf8(failure.what());
    }
}

// Runs `call` to its end and writes how it ended (as outcomeOf words it) into `outcome`.
QCoro::Task<> record(QCoro::Task<Json> call, std::optional<QString> *outcome)
{
    // The task is a by-value parameter and so lives in this coroutine's own frame until it ends.
    // The outcome is only pointed to, so the caller must keep it alive for as long.
    try {
        co_await std::move(call);
        *outcome = QStringLiteral("success");
    } catch (const std::exception &failure) {
        *outcome = QString::fromUtf8(failure.what());
    }
}

// These texts are the exact wording shown to the user; %1 is filled with the HTTP status by the
// row that needs it.
const QString unreadable = QStringLiteral("The server sent an answer that could not be read (status %1).");
const QString lost = QStringLiteral("The connection to the server was lost before it answered.");
const QString late = QStringLiteral("The server did not answer in time.");
const QString tooLarge = QStringLiteral("The server's answer was too large to read.");
const QString elsewhere =
    QStringLiteral("The server sent the request elsewhere (status %1), which is not allowed.");

} // namespace

class TestHostileServer : public test::BackendTest {
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init before every row, and this one takes the place of the base version,
        // so the base set-up has to be called by hand, and before anything is stored.
        BackendTest::init();
        storeDeviceCode();
        // Gives the rows a token to find again, so that a failed login which overwrote or cleared
        // it would be noticed.
        await(StorageRepository().setKey(QStringLiteral("token"), QStringLiteral("tok-secret")));
    }

    void everyBadAnswerFailsReadably_data()
    {
        QTest::addColumn<Behaviour>("behaviour");
        QTest::addColumn<QByteArray>("answer"); ///< "{other}" stands for a second server's address
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("failure");

        // 50,000 levels make 100,000 bytes, a small body whose danger is only in its depth: a
        // parser that recurses per level could run out of stack.
        const QByteArray deep = nested(50'000);
        QTest::newRow("deep nesting at 200")
            << Behaviour::Answer << answerWith("200 OK", "{\"announcements\":" + deep + "}")
            << Call::Announcements << unreadable.arg(200);
        // Bodies of error answers are parsed too, to find the server's message, so the depth has
        // to be limited on that path as well.
        QTest::newRow("deep nesting at 401, login")
            << Behaviour::Answer << answerWith("401 Unauthorized", deep) << Call::Login
            << unreadable.arg(401);
        QTest::newRow("deep nesting at 401, announcements")
            << Behaviour::Answer << answerWith("401 Unauthorized", deep) << Call::Announcements
            << unreadable.arg(401);
        // A 307 asks for the same method and body at the new address, so following it would hand
        // the login details to the other server.
        QTest::newRow("307 on login")
            << Behaviour::Answer << redirectTo("307 Temporary Redirect") << Call::Login << elsewhere.arg(307);
        QTest::newRow("302 on mark attendance")
            << Behaviour::Answer << redirectTo("302 Found") << Call::MarkAttendance << elsewhere.arg(302);
        QTest::newRow("301 on announcements") << Behaviour::Answer << redirectTo("301 Moved Permanently")
                                              << Call::Announcements << elsewhere.arg(301);
        QTest::newRow("held answer") << Behaviour::Hold << QByteArray() << Call::MarkAttendance << late;
        // Bytes keep arriving, so a limit on silence alone would not fire. This answer is 87 bytes
        // long and would take about a minute and a half, hence the time allowed must cover the
        // whole exchange.
        QTest::newRow("one byte a second")
            << Behaviour::Drip << answerWith("200 OK", R"({"message":"ok"})") << Call::MarkAttendance << late;
        QTest::newRow("read then close, no body")
            << Behaviour::Close << QByteArray() << Call::MarkAttendance << lost;
        QTest::newRow("read then close, with body")
            << Behaviour::Close << QByteArray() << Call::Login << lost;
        // A success status is not enough: with no body there is no JSON to read, and the call
        // fails like any unreadable answer.
        QTest::newRow("204") << Behaviour::Answer << answerWith("204 No Content", "") << Call::MarkAttendance
                             << unreadable.arg(204);
        QTest::newRow("empty 200") << Behaviour::Answer << answerWith("200 OK", "") << Call::Announcements
                                   << unreadable.arg(200);
        QTest::newRow("HTML 500") << Behaviour::Answer
                                  << answerWith("500 Internal Server Error", "<html><body>oops</body></html>")
                                  << Call::Login << unreadable.arg(500);
    }
    void everyBadAnswerFailsReadably()
    {
        QFETCH(Behaviour, behaviour);
        QFETCH(QByteArray, answer);
        QFETCH(Call, call);
        QFETCH(QString, failure);
        // Started first because its address goes into the other server's answer. It would reply
        // normally, so a redirect that was followed would show as a different outcome or a
        // connection.
        RawHttpServer other(Behaviour::Answer, answerWith("200 OK", "{}"));
        RawHttpServer server(behaviour, answer.replace("{other}", other.baseUrl().toLatin1()));
        const auto client = test::apiClientFor(server.baseUrl());

        QCOMPARE(outcomeOf(*client, call), failure);
        // Sent once, never again behind the user's back, never anywhere else.
        QCOMPARE(server.requests(), 1);
        // Counts connections and not requests, so even opening a socket to the redirect target
        // fails the row.
        QCOMPARE(other.connections(), 0);
        // A failed login stores nothing.
        QCOMPARE(await(StorageRepository().getToken()), QStringLiteral("tok-secret"));
    }

    void oversizedAnswersAreCutShort_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<bool>("restUnread");
        // The announced 104857600 bytes are 100 MiB, so the client can refuse on the header alone,
        // before reading that much.
        QTest::newRow("announced length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Content-Length: 104857600\r\n\r\n")
            << true;
        // With no length given, the body ends when the connection closes; the client has to count
        // what arrives and stop by itself.
        QTest::newRow("no length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                                                 "Connection: close\r\n\r\n")
                                   << true;
        // Qt 6.4 reads one chunk whole before handing any of it over: refused, but only once read.
        QTest::newRow("one 256 MiB chunk")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                          "Transfer-Encoding: chunked\r\n\r\n10000000\r\n")
            << false;
    }
    void oversizedAnswersAreCutShort()
    {
        QFETCH(QByteArray, head);
        QFETCH(bool, restUnread);
        RawHttpServer server(Behaviour::Stream, head);
        const auto client = test::apiClientFor(server.baseUrl());

        // Checked before the byte count, which means something only once the client has given up
        // on the answer.
        QCOMPARE(outcomeOf(*client, Call::Announcements), tooLarge);
        // What the server could push fits the socket buffers and the cap; the rest is never read.
        if (restUnread)
            QVERIFY2(server.streamed() < 16 * 1024 * 1024, qPrintable(QString::number(server.streamed())));
    }

    void refusedConnectionIsSaidPlainly()
    {
        const auto client = test::apiClientFor(test::FakeServer::refusingBaseUrl());
        QCOMPARE(outcomeOf(*client, Call::MarkAttendance),
                 QStringLiteral("Cannot reach the server. Check the network and try again."));
    }

    void requestsShareOneConnection()
    {
        RawHttpServer server(Behaviour::Answer, answerWith("200 OK", R"({"announcements":[]})"));
        const auto client = test::apiClientFor(server.baseUrl());

        QCOMPARE(outcomeOf(*client, Call::Announcements), QStringLiteral("success"));
        QCOMPARE(outcomeOf(*client, Call::Announcements), QStringLiteral("success"));
        // Both calls use the same client, and the announced length tells it where the first answer
        // ends, so the connection can be used again: two requests, one connection.
        QCOMPARE(server.requests(), 2);
        QCOMPARE(server.connections(), 1);
    }

    void requestUnderWayEndsWithTheClient()
    {
        RawHttpServer server(Behaviour::Hold);
        auto client = test::apiClientFor(server.baseUrl());
        const EmployeeRepository employees(*client);
        // Declared before the task that writes to it; locals are destroyed in reverse order, so
        // the task goes first and never points at a dead variable.
        std::optional<QString> outcome;
        const QCoro::Task<> marking = record(employees.markAttendance(), &outcome);
        // Ensures that the request has arrived and is being held, so that the client is destroyed
        // in the middle of it and not before sending.
        QTRY_COMPARE(server.requests(), 1);

        // The application ends with a request under way: its task ends too, rather than wait for ever.
        client.reset();
        // Compared at once, with no wait: destroying the client must itself finish the task. An
        // outcome still empty would fail here.
        QCOMPARE(outcome, lost);
    }

    void imageFollowsNoRedirectOutOfTheWeb()
    {
        // The redirect leads from http to a local file, which must not be opened as if it were the
        // image.
        RawHttpServer server(Behaviour::Answer,
                             answerWith("302 Found", "", "Location: file:///etc/hostname\r\n"));
        const auto client = test::apiClientFor(server.baseUrl());
        QUrl image(server.baseUrl() + QStringLiteral("/logo.png"));
        // Must fail as ApiFailure, so that callers who catch that type also handle a refused image
        // redirect.
        QVERIFY_THROWS_EXCEPTION(ApiFailure, (void)await(client->fetchImage(image)));
        QCOMPARE(server.requests(), 1);
    }
};

QTEST_GUILESS_MAIN(TestHostileServer)
#include "tst_hostile_server.moc"
