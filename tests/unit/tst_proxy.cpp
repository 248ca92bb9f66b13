#include "net/api_client.h"
#include "net/proxy_setting.h"
#include "session/auth_repository.h"
#include "store/storage_repository.h"

#include "support/await_task.h"
#include "support/backend_test.h"
#include "support/failure_kind.h"
#include "support/raw_http_server.h"
#include "support/recording_proxy.h"

#include <QNetworkProxy>
#include <QTest>

#include <future>
#include <memory>
#include <optional>

using test::await;
using test::RawHttpServer;
using Behaviour = RawHttpServer::Behaviour;

namespace {

const QString unreachable =
    QStringLiteral("Unreachable:Cannot reach the server. Check the network and try again.");
const QString late = QStringLiteral("Unreachable:The server did not answer in time.");
const QString lost = QStringLiteral("Unreachable:The connection to the server was lost before it answered.");

std::unique_ptr<ApiClient>
clientFor(const QString &baseUrl, const ProxySetting &proxy,
          SystemProxyLookup::LookUp lookUp = QNetworkProxyFactory::systemProxyForQuery)
{
    return std::make_unique<ApiClient>(baseUrl, storedValue(StorageKeys::token),
                                       storedValue(StorageKeys::deviceCode), proxy, std::move(lookUp));
}

ProxySetting httpProxy(const QString &address)
{
    return *ProxySetting::fromText(address);
}

// "success", or the kind and message of the failure the login ends with.
QString logInThrough(ApiClient &client)
{
    return test::outcomeOf([&client] {
        (void)await(AuthRepository(client).login(QStringLiteral("E1"), QStringLiteral("4321")));
    });
}

// Runs a login to its end and writes how it ended (as logInThrough words it) into `outcome`.
QCoro::Task<> recordLogIn(ApiClient &client, std::optional<QString> *outcome)
{
    try {
        (void)co_await AuthRepository(client).login(QStringLiteral("E1"), QStringLiteral("4321"));
        *outcome = QStringLiteral("success");
    } catch (...) {
        *outcome = test::failureKind(std::current_exception());
    }
}

// A system look-up that answers `proxy` once `gate` opens, and keeps the address it was asked for.
struct HeldLookUp {
    std::promise<void> open;
    std::shared_future<void> gate = open.get_future().share();
    std::shared_ptr<std::promise<QUrl>> asked = std::make_shared<std::promise<QUrl>>();

    [[nodiscard]] SystemProxyLookup::LookUp answering(const QNetworkProxy &proxy) const
    {
        return [gate = gate, asked = asked, proxy](const QNetworkProxyQuery &query) {
            asked->set_value(query.url());
            gate.wait();
            return QList<QNetworkProxy>{proxy};
        };
    }
};

const char *loginAnswer = R"({"access_token": "tok-1",
    "employee": {"name": "Asha Rao", "code": "1023", "designation": "Clerk"}, "attendance": []})";

enum class Proxy { Refusing, Holding, Closing, AskingForPassword, Recording };

} // namespace

Q_DECLARE_METATYPE(Proxy)

// The client through the proxy the `proxy` option names, against a proxy of the test's own on
// 127.0.0.1 that records what passes.
class TestProxy : public test::BackendTest {
    Q_OBJECT

    std::unique_ptr<test::RecordingProxy> m_proxy;

private slots:
    void init()
    {
        BackendTest::init();
        storeDeviceCode();
        m_server->answer("POST", "/api/login", {200, loginAnswer});
        m_proxy = std::make_unique<test::RecordingProxy>();
        test::setSystemProxy(m_proxy->address());
    }

    void cleanup()
    {
        test::clearSystemProxy();
        m_proxy.reset();
        BackendTest::cleanup();
    }

    // Each setting's way to the server, the environment naming the test's proxy as the system's.
    // Qt's system configuration never sends a request for this machine through a proxy (neither does
    // the client's own look-up), whatever http_proxy and no_proxy say; an explicit proxy it always
    // uses.
    void requestTakesTheWayTheSettingNames_data()
    {
        QTest::addColumn<QString>("setting"); ///< "{proxy}" stands for the test proxy's address
        QTest::addColumn<bool>("serverByName");
        QTest::addColumn<bool>("throughProxy");
        QTest::newRow("an HTTP proxy, to this machine") << "{proxy}" << false << true;
        QTest::newRow("an HTTP proxy, to a server by name") << "{proxy}" << true << true;
        QTest::newRow("none") << "none" << false << false;
        QTest::newRow("system, to this machine") << "system" << false << false;
#ifndef Q_OS_WIN
        // Windows takes its system proxy from its own settings, never from the environment.
        QTest::newRow("system, to a server by name") << "system" << true << true;
#endif
    }
    void requestTakesTheWayTheSettingNames()
    {
        QFETCH(QString, setting);
        QFETCH(bool, serverByName);
        QFETCH(bool, throughProxy);
        const QString server = serverByName ? test::byName(m_server->baseUrl()) : m_server->baseUrl();
        const auto client = clientFor(
            server, *ProxySetting::fromText(setting.replace(QStringLiteral("{proxy}"), m_proxy->address())));

        QCOMPARE(logInThrough(*client), QStringLiteral("success"));
        QCOMPARE(m_server->requests().size(), std::size_t(1));
        QCOMPARE(m_proxy->passed(),
                 throughProxy ? QStringList{QStringLiteral("POST %1/api/login").arg(server)} : QStringList());
    }

    // A proxy that cannot be reached or does not answer fails the request as an unreachable server
    // does, within the request's time-out; the server never hears of it. Requests to an https server go
    // through a tunnel, which is where Qt reports most of a proxy's failures.
    void failingProxyIsAnUnreachableServer_data()
    {
        QTest::addColumn<Proxy>("proxy");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<QString>("failure");
        QTest::newRow("refuses connections") << Proxy::Refusing << "http" << unreachable;
        QTest::newRow("refuses connections, https") << Proxy::Refusing << "https" << unreachable;
        QTest::newRow("closes before the tunnel opens") << Proxy::Closing << "https" << unreachable;
        QTest::newRow("asks for a password") << Proxy::AskingForPassword << "http" << unreachable;
        QTest::newRow("asks for a password for the tunnel")
            << Proxy::AskingForPassword << "https" << unreachable;
        QTest::newRow("tunnel to a server that refuses") << Proxy::Recording << "https" << unreachable;
        QTest::newRow("never answers") << Proxy::Holding << "http" << late;
    }
    void failingProxyIsAnUnreachableServer()
    {
        QFETCH(Proxy, proxy);
        QFETCH(QString, scheme);
        QFETCH(QString, failure);
        std::optional<RawHttpServer> raw;
        if (proxy == Proxy::Holding)
            raw.emplace(Behaviour::Hold);
        else if (proxy == Proxy::Closing)
            raw.emplace(Behaviour::Close);
        else if (proxy == Proxy::AskingForPassword)
            raw.emplace(Behaviour::Answer,
                        "HTTP/1.1 407 Proxy Authentication Required\r\n"
                        "Proxy-Authenticate: Basic realm=\"proxy\"\r\nContent-Length: 0\r\n\r\n");
        const QString address = proxy == Proxy::Refusing ? test::FakeServer::refusingBaseUrl()
                                : raw                    ? raw->baseUrl()
                                                         : m_proxy->address();
        QUrl server(test::FakeServer::refusingBaseUrl());
        server.setScheme(scheme);
        const auto client = clientFor(server.toString(), httpProxy(address));

        QCOMPARE(logInThrough(*client), failure);
        // Every connection that Qt opened for the request (it may open two) asked for the same tunnel.
        if (proxy == Proxy::Recording) {
            QStringList passed = m_proxy->passed();
            passed.removeDuplicates();
            QCOMPARE(passed, QStringList{QStringLiteral("CONNECT 127.0.0.1:%1").arg(server.port())});
        }
    }

    // Under the system configuration a request waits for the look-up, made for the server's address,
    // and then takes the way it found, never the direct one meanwhile.
    void requestWaitsForTheSystemLookUp()
    {
        HeldLookUp lookUp;
        const QString server = test::byName(m_server->baseUrl());
        const auto client =
            clientFor(server, ProxySetting{},
                      lookUp.answering(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                     QUrl(m_proxy->address()).port())));
        std::optional<QString> outcome;
        // The store answers at once: the login waits for the look-up by the time this returns.
        const QCoro::Task<> login = recordLogIn(*client, &outcome);
        QVERIFY(!outcome);

        lookUp.open.set_value();

        QTRY_COMPARE(outcome, QStringLiteral("success"));
        QCOMPARE(lookUp.asked->get_future().get(), QUrl(server));
        QCOMPARE(m_proxy->passed(), QStringList{QStringLiteral("POST %1/api/login").arg(server)});
        QVERIFY(client->proxyLookupDuration());
    }

    // A look-up that does not end within the request's time-out fails the request as an unreachable
    // server, with nothing sent anywhere; a later request takes the way the look-up finds at last.
    void requestWaitsForTheLookUpWithinItsTimeOut()
    {
        HeldLookUp lookUp;
        const QString server = test::byName(m_server->baseUrl());
        const auto client =
            clientFor(server, ProxySetting{},
                      lookUp.answering(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                                     QUrl(m_proxy->address()).port())));

        QCOMPARE(logInThrough(*client), unreachable);
        QVERIFY(m_proxy->passed().isEmpty());
        QVERIFY(m_server->requests().empty());

        lookUp.open.set_value();
        QCOMPARE(logInThrough(*client), QStringLiteral("success"));
        QCOMPARE(m_proxy->passed().size(), 1);
    }

    // The client ends while a request waits for the look-up: the request ends too, rather than wait for
    // ever, and the look-up's late answer goes nowhere.
    void requestWaitingForTheLookUpEndsWithTheClient()
    {
        HeldLookUp lookUp;
        auto client = clientFor(test::byName(m_server->baseUrl()), ProxySetting{},
                                lookUp.answering(QNetworkProxy(QNetworkProxy::NoProxy)));
        std::optional<QString> outcome;
        const QCoro::Task<> login = recordLogIn(*client, &outcome);
        QVERIFY(!outcome);

        client.reset();
        QCOMPARE(outcome, lost);
        lookUp.open.set_value();
        QVERIFY(m_server->requests().empty());
    }
};

QTEST_GUILESS_MAIN(TestProxy)
#include "tst_proxy.moc"
