#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// The system's proxy for one address, looked up once on a thread of its own. Qt's look-up runs on
/// the thread that asks and can take seconds (WinHTTP on Windows, with WPAD auto-detection where it is
/// on; libproxy on Linux, which may ask the desktop's settings or run a PAC file): asked on the
/// window's thread, as Qt asks it for every request by default, it would freeze the window.
class SystemProxyLookup : public QObject {
    Q_OBJECT

public:
    /// What answers the look-up, on the look-up's thread: Qt's system look-up unless a test gives another.
    using LookUp = std::function<QList<QNetworkProxy>(const QNetworkProxyQuery &)>;

    /// Starts looking up the proxy for `url`.
    explicit SystemProxyLookup(const QUrl &url, LookUp lookUp = QNetworkProxyFactory::systemProxyForQuery,
                               QObject *parent = nullptr);
    /// A look-up still under way cannot be cancelled: it ends on its own thread, which holds nothing of
    /// this object, and its result is dropped.
    ~SystemProxyLookup() override;

    /// The proxy that reaches the address (NoProxy: directly), once the look-up has finished.
    [[nodiscard]] const std::optional<QNetworkProxy> &proxy() const { return m_proxy; }
    /// How long the look-up took, once it has finished.
    [[nodiscard]] std::chrono::milliseconds duration() const { return m_duration; }

    /// Ends the wait of whoever awaits finished(), with proxy() still empty: for an owner that goes
    /// away while the look-up runs.
    void abandon();

signals:
    /// The look-up has finished (proxy() holds its result) or was abandoned (proxy() is empty).
    void finished();

private:
    struct Shared;

    void settle(const QNetworkProxy &proxy, std::chrono::milliseconds duration);

    QString m_host;
    std::shared_ptr<Shared> m_shared;
    std::optional<QNetworkProxy> m_proxy;
    std::chrono::milliseconds m_duration{0};
};

/// Whether `url` names this machine (localhost, 127.x.x.x, ::1): Qt's system configuration reaches
/// such a host directly without asking the system, since no proxy elsewhere could reach it.
[[nodiscard]] bool isOnThisMachine(const QUrl &url);

/// A proxy as a log line or `--check` shows it: "DIRECT", "host:port" for an HTTP proxy, "SOCKS5
/// host:port"; never its user or password.
[[nodiscard]] QString describeProxy(const QNetworkProxy &proxy);
