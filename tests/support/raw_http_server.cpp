/*
 * Reads whole requests off each connection and responds in the one way chosen at construction.
 * Everything runs on the event loop of the server's thread, so a test has to keep that loop
 * running while a client waits. Dripping and streaming go on after respond has returned, driven by
 * timers and by bytesWritten.
 */
#include "support/raw_http_server.h"

#include "support/http_request.h"

#include <QTcpSocket>
#include <QTimer>

#include <stdexcept>

namespace test {
namespace {

constexpr qsizetype streamChunk = 64 * 1024;

} // namespace

RawHttpServer::RawHttpServer(Behaviour behaviour, QByteArray answer)
    : m_behaviour(behaviour)
    , m_answer(std::move(answer))
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("the raw server could not listen on 127.0.0.1");
    connect(&m_server, &QTcpServer::newConnection, this, &RawHttpServer::accept);
}

QString RawHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void RawHttpServer::accept()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        ++m_connections;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void RawHttpServer::read(QTcpSocket *socket)
{
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    // One read may bring several requests, and each is counted and answered; an unfinished rest
    // waits on the socket.
    while (takeRequest(pending)) {
        ++m_requests;
        respond(socket);
    }
    socket->setProperty("pending", pending);
}

void RawHttpServer::respond(QTcpSocket *socket)
{
    switch (m_behaviour) {
    case Behaviour::Answer:
        socket->write(m_answer);
        break;
    case Behaviour::Close:
        socket->close();
        break;
    case Behaviour::Hold:
        break;
    case Behaviour::Drip:
        drip(socket, 0);
        break;
    case Behaviour::Stream:
        socket->write(m_answer);
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { stream(socket); });
        // Starts the body at once if nothing is queued; otherwise bytesWritten calls again when
        // the head has gone out.
        stream(socket);
        break;
    }
}

void RawHttpServer::drip(QTcpSocket *socket, qsizetype next)
{
    // With an interval of 1000 ms, the answer "abc" is written at 0, 1000 and 2000 ms, and the
    // call with next at 3 ends the chain.
    if (next >= m_answer.size() || socket->state() != QAbstractSocket::ConnectedState)
        return;
    socket->write(m_answer.mid(next, 1));
    QTimer::singleShot(interval, socket, [this, socket, next] { drip(socket, next + 1); });
}

void RawHttpServer::stream(QTcpSocket *socket)
{
    // Keeps one chunk queued: as fast as the client reads, never faster.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > 0)
        return;
    socket->write(QByteArray(streamChunk, 'x'));
    // Counts body bytes only, without the head: three chunks make 196608.
    m_streamed += streamChunk;
}

} // namespace test
