#include "support/recording_proxy.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace test {
namespace {

struct Head {
    QByteArray method;
    QByteArray target;
    QByteArray version;
    QByteArray rest;      ///< the header lines after the request line, each ending with CR LF
    qsizetype length = 0; ///< of the head, the blank line and the body together
};

// The first whole request (head and Content-Length body) at the front of `pending`, or nothing while
// it has not all arrived.
std::optional<Head> headOf(const QByteArray &pending)
{
    const qsizetype headEnd = pending.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const qsizetype lineEnd = pending.indexOf("\r\n");
    const QList<QByteArray> requestLine = pending.left(lineEnd).split(' ');
    if (requestLine.size() != 3)
        return std::nullopt;
    Head head{.method = requestLine[0],
              .target = requestLine[1],
              .version = requestLine[2],
              .rest = pending.mid(lineEnd + 2, headEnd - lineEnd),
              .length = headEnd + 4};
    for (const QByteArray &line : head.rest.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
            head.length += line.mid(colon + 1).trimmed().toLongLong();
    }
    if (pending.size() < head.length)
        return std::nullopt;
    return head;
}

} // namespace

// One client's connection and the one to 127.0.0.1 that it is passed on to.
class RecordingProxy::Link : public QObject {
public:
    Link(QTcpSocket *client, QStringList &passed, QObject *parent)
        : QObject(parent)
        , m_client(client)
        , m_passed(passed)
    {
        client->setParent(this);
        connect(client, &QTcpSocket::readyRead, this, &Link::readClient);
        connect(client, &QTcpSocket::disconnected, this, &Link::end);
        connect(&m_upstream, &QTcpSocket::connected, this, &Link::upstreamConnected);
        connect(&m_upstream, &QTcpSocket::readyRead, this, [this] { m_client->write(m_upstream.readAll()); });
        connect(&m_upstream, &QTcpSocket::errorOccurred, this, &Link::upstreamFailed);
        connect(&m_upstream, &QTcpSocket::disconnected, this, &Link::end);
    }

private:
    void readClient()
    {
        m_pending += m_client->readAll();
        if (m_tunnelOpen) {
            m_upstream.write(m_pending);
            m_pending.clear();
            return;
        }
        while (!m_tunnelAsked) {
            const std::optional<Head> head = headOf(m_pending);
            if (!head)
                return;
            const QByteArray request = m_pending.left(head->length);
            m_pending.remove(0, head->length);
            if (head->method == "CONNECT")
                openTunnel(*head);
            else
                passOn(*head, request.mid(request.indexOf("\r\n\r\n") + 4));
        }
    }

    void openTunnel(const Head &head)
    {
        m_passed.append(QStringLiteral("CONNECT %1").arg(QString::fromLatin1(head.target)));
        m_tunnelAsked = true;
        const qsizetype colon = head.target.lastIndexOf(':');
        m_upstream.connectToHost(QHostAddress::LocalHost, head.target.mid(colon + 1).toUShort());
    }

    void passOn(const Head &head, const QByteArray &body)
    {
        const QUrl url(QString::fromLatin1(head.target));
        m_passed.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(head.method), url.toString()));
        if (m_upstream.state() == QAbstractSocket::UnconnectedState)
            m_upstream.connectToHost(QHostAddress::LocalHost, quint16(url.port(80)));
        // Written while connecting, the bytes go out once connected.
        m_upstream.write(head.method + ' ' + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + ' ' +
                         head.version + "\r\n" + head.rest + "\r\n" + body);
    }

    void upstreamConnected()
    {
        m_upstreamConnected = true;
        if (!m_tunnelAsked)
            return;
        m_client->write("HTTP/1.1 200 Connection established\r\n\r\n");
        m_tunnelOpen = true;
        m_upstream.write(m_pending);
        m_pending.clear();
    }

    // The answer of a proxy whose server refuses; the client closes the connection when it likes.
    void upstreamFailed()
    {
        if (m_upstreamConnected)
            return;
        m_client->write(m_tunnelAsked ? "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n"
                                      : "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n");
        m_tunnelAsked = false;
    }

    // Either side closed: what the server sent reaches the client before its connection closes too.
    void end()
    {
        if (m_ended)
            return;
        m_ended = true;
        if (m_client->state() == QAbstractSocket::ConnectedState)
            m_client->write(m_upstream.readAll());
        m_client->disconnectFromHost();
        m_upstream.disconnectFromHost();
        deleteLater();
    }

    QTcpSocket *m_client;
    QTcpSocket m_upstream;
    QStringList &m_passed;
    QByteArray m_pending;
    bool m_tunnelAsked = false;
    bool m_tunnelOpen = false;
    bool m_upstreamConnected = false;
    bool m_ended = false;
};

RecordingProxy::RecordingProxy()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the proxy could not listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, &RecordingProxy::accept);
}

QString RecordingProxy::address() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void RecordingProxy::accept()
{
    while (QTcpSocket *client = m_server.nextPendingConnection())
        new Link(client, m_passed, this);
}

QString byName(const QString &baseUrl)
{
    QUrl url(baseUrl);
    url.setHost(QStringLiteral("hr.pellum.test"));
    return url.toString();
}

void setSystemProxy(const QString &address)
{
    clearSystemProxy();
    for (const char *desktop :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"})
        qunsetenv(desktop);
    qputenv("http_proxy", address.toLatin1());
}

void clearSystemProxy()
{
    for (const char *variable : {"http_proxy", "https_proxy", "no_proxy", "all_proxy"})
        qunsetenv(variable);
}

} // namespace test
