/*
 * Runs a scripted HTTP server on a thread of its own. The listener gathers each socket's bytes
 * until a request is whole and hands it to received, which records it and picks the answer; the
 * listener then writes that answer after its delay. Tests script answers and read the record from
 * another thread, so both containers are touched only with the mutex held.
 */
#include "support/fake_server.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace test {

/// Accepts and answers the connections, on the server's own thread: a test that blocks its event
/// loop while it waits for a request still gets its answer.
class FakeServer::Listener : public QObject {
public:
    explicit Listener(FakeServer &owner)
        : m_owner(owner)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &Listener::accept);
    }

    quint16 listen()
    {
        if (!m_server.listen(QHostAddress::LocalHost))
            throw std::runtime_error("the fake server could not listen on 127.0.0.1");
        return m_server.serverPort();
    }

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // One request per connection: the answer closes it.
    void read(QTcpSocket *socket)
    {
        // A request may arrive in pieces, so the unfinished part is kept on the socket and joined
        // with the next read.
        QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
        std::optional<Request> request = takeRequest(pending);
        socket->setProperty("pending", pending);
        if (!request)
            return;
        // Stops reading here, so later bytes on this connection cannot count as a second request.
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
        const Answer answer = m_owner.received(std::move(*request));
        // With the socket as context, the timer does nothing if the client leaves and the socket
        // is deleted during the delay.
        QTimer::singleShot(answer.delay, socket, [socket, answer] {
            socket->write(QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(answer.status) +
                          " Scripted\r\nContent-Type: " + QByteArray::fromStdString(answer.contentType) +
                          "\r\nContent-Length: " + QByteArray::number(qsizetype(answer.body.size())) +
                          "\r\nConnection: close\r\n\r\n" + QByteArray::fromStdString(answer.body));
            // Closes only after the queued bytes have been sent.
            socket->disconnectFromHost();
        });
    }

    FakeServer &m_owner;
    // A child of the listener, so that moveToThread takes it along.
    QTcpServer m_server{this};
};

FakeServer::FakeServer()
    : m_listener(std::make_unique<Listener>(*this))
{
    m_listener->moveToThread(&m_thread);
    m_thread.start();
    // Listens on the listener's thread, where the sockets belong, and blocks until that is done,
    // so the port is known before the constructor returns.
    QMetaObject::invokeMethod(
        m_listener.get(), [this] { m_port = m_listener->listen(); }, Qt::BlockingQueuedConnection);
}

FakeServer::~FakeServer()
{
    // The listener and its connections are deleted on the thread that drives them, as it finishes.
    m_listener.release()->deleteLater();
    m_thread.quit();
    // Keeps the mutex and the containers alive until the listener can no longer call received.
    m_thread.wait();
}

QString FakeServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FakeServer::answer(const std::string &method, const std::string &path, Answer answer)
{
    const std::lock_guard lock(m_mutex);
    // A later answer for the same method and path replaces the earlier one.
    m_answers[{method, path}] = std::move(answer);
}

std::vector<FakeServer::Request> FakeServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

FakeServer::Answer FakeServer::received(Request request)
{
    const std::lock_guard lock(m_mutex);
    // Looked up before the request is moved into the record, since its strings are the key.
    const auto scripted = m_answers.find({request.method, request.path});
    m_requests.push_back(std::move(request));
    if (scripted == m_answers.end())
        return {599, R"({"message":"unscripted request"})"};
    return scripted->second;
}

QString FakeServer::refusingBaseUrl()
{
    // Listens only to learn a free port number, then closes, so that nothing listens there.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        throw std::runtime_error("no free port on 127.0.0.1");
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void answerHeldRequests(QTcpServer &server)
{
    const auto answerPending = [&server] {
        while (QTcpSocket *connection = server.nextPendingConnection()) {
            connection->write("HTTP/1.1 500 Internal Server Error\r\nContent-Type: application/json\r\n"
                              "Content-Length: 4\r\nConnection: close\r\n\r\nnull");
            connection->disconnectFromHost();
        }
    };
    // Connected first for later connections; the direct call then drains those already queued. The
    // requests are not read, and the body "null" is the 4 bytes announced.
    QObject::connect(&server, &QTcpServer::newConnection, &server, answerPending);
    answerPending();
}

} // namespace test
