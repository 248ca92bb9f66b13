#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTcpServer>

namespace test {

/// An HTTP proxy on 127.0.0.1, run on the test's own event loop, that records what passes through
/// it: a plain request in absolute form ("GET http://host:port/path") is sent on in origin form, a
/// `CONNECT host:port` opens a tunnel that carries the bytes both ways. Whatever host a request names,
/// the proxy connects to 127.0.0.1 at the request's port, never elsewhere: a test may name its server
/// by a name that only this proxy "resolves". A tunnel to a port that refuses is answered 503, as
/// proxies answer for a server that refuses.
class RecordingProxy : public QObject {
    Q_OBJECT

public:
    RecordingProxy();

    /// "http://127.0.0.1:<port>", as the proxy option and http_proxy take it.
    [[nodiscard]] QString address() const;
    /// What came through, in order: "<method> <absolute URL>" for each plain request, "CONNECT
    /// host:port" for each tunnel.
    [[nodiscard]] const QStringList &passed() const { return m_passed; }

private:
    class Link;

    void accept();

    QTcpServer m_server;
    QStringList m_passed;
};

/// `baseUrl` with its host named hr.pellum.test, a name that only a RecordingProxy "resolves" (to
/// 127.0.0.1): Qt's system configuration reaches a loopback address directly, so only a name shows
/// whether a request follows the system's proxy. The reserved .test domain: a request for it that
/// goes past the proxy fails.
[[nodiscard]] QString byName(const QString &baseUrl);

/// Makes `address` the system's proxy for Qt's look-up on Linux, as http_proxy, with no other proxy
/// variable set; libproxy, which answers the look-up, prefers a desktop's own settings to the
/// environment's, so the desktop's variables go too. Windows takes its proxy from its own settings.
void setSystemProxy(const QString &address);
/// Removes the proxy variables that setSystemProxy() sets.
void clearSystemProxy();

} // namespace test
