#include "net/system_proxy_lookup.h"

#include "core/logging.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QMetaObject>

#include <mutex>
#include <thread>

namespace {

// The first proxy the client can use for HTTP and HTTPS, as Qt's network access takes the first of a
// list and never falls back to the next one; a list that offers none (an FTP proxy alone) is direct.
QNetworkProxy usableProxy(const QList<QNetworkProxy> &proxies)
{
    for (const QNetworkProxy &proxy : proxies) {
        switch (proxy.type()) {
        case QNetworkProxy::NoProxy:
        case QNetworkProxy::HttpProxy:
        case QNetworkProxy::Socks5Proxy:
            return proxy;
        default:
            break;
        }
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

} // namespace

// What the look-up's thread shares with its owner: the owner while it lives, guarded so that the
// thread never posts to an object being destroyed.
struct SystemProxyLookup::Shared {
    std::mutex mutex;
    SystemProxyLookup *owner = nullptr;
};

SystemProxyLookup::SystemProxyLookup(const QUrl &url, LookUp lookUp, QObject *parent)
    : QObject(parent)
    , m_host(url.host())
    , m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
    // Detached: the owner never waits for it (WPAD auto-detection can take many seconds), and the
    // thread keeps alive all it uses.
    std::thread([shared = m_shared, query = QNetworkProxyQuery(url), lookUp = std::move(lookUp)] {
        QElapsedTimer clock;
        clock.start();
        const QNetworkProxy proxy = usableProxy(lookUp(query));
        const std::chrono::milliseconds duration(clock.elapsed());
        const std::lock_guard lock(shared->mutex);
        if (SystemProxyLookup *const owner = shared->owner)
            QMetaObject::invokeMethod(
                owner, [owner, proxy, duration] { owner->settle(proxy, duration); }, Qt::QueuedConnection);
    }).detach();
}

SystemProxyLookup::~SystemProxyLookup()
{
    // A result posted before this point is dropped with the object's posted events.
    const std::lock_guard lock(m_shared->mutex);
    m_shared->owner = nullptr;
}

void SystemProxyLookup::abandon()
{
    if (!m_proxy)
        emit finished();
}

void SystemProxyLookup::settle(const QNetworkProxy &proxy, std::chrono::milliseconds duration)
{
    m_proxy = proxy;
    m_duration = duration;
    qCInfo(lcNet).noquote() << "System proxy for" << m_host << "is" << describeProxy(proxy) << "(looked up in"
                            << duration.count() << "ms)";
    emit finished();
}

bool isOnThisMachine(const QUrl &url)
{
    // The rule of Qt's own proxy query (QGlobalNetworkProxy::proxyForQuery).
    const QString host = url.host().toLower();
    const QHostAddress address(host);
    return host == QLatin1String("localhost") || host.startsWith(QLatin1String("localhost.")) ||
           (!address.isNull() && address.isLoopback());
}

QString describeProxy(const QNetworkProxy &proxy)
{
    const QString at = proxy.hostName().contains(u':')
                           ? QStringLiteral("[%1]:%2").arg(proxy.hostName()).arg(proxy.port())
                           : QStringLiteral("%1:%2").arg(proxy.hostName()).arg(proxy.port());
    switch (proxy.type()) {
    case QNetworkProxy::NoProxy:
        return QStringLiteral("DIRECT");
    case QNetworkProxy::Socks5Proxy:
        return QStringLiteral("SOCKS5 ") + at;
    default:
        return at;
    }
}
