#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <chrono>
#include <functional>

class QTcpSocket;

namespace test {

/// An HTTP server on 127.0.0.1 that behaves as a broken or hostile one would, run on the test's
/// own event loop: it reads each request whole, then answers with raw bytes, closes without
/// answering, holds the request, drips its answer or streams a body without end.
class RawHttpServer : public QObject {
    Q_OBJECT

public:
    enum class Behaviour {
        Answer, ///< writes `answer`, then reads the next request on the same connection
        Close,  ///< closes the connection without answering
        Hold,   ///< never answers
        Drip,   ///< writes `answer` one byte every `interval`
        Stream, ///< writes `answer` (the status line and headers), then body bytes without end
    };

    explicit RawHttpServer(Behaviour behaviour, QByteArray answer = {});

    /// "http://127.0.0.1:<port>"
    [[nodiscard]] QString baseUrl() const;
    /// Connections accepted so far.
    [[nodiscard]] int connections() const { return m_connections; }
    /// Whole requests read so far.
    [[nodiscard]] int requests() const { return m_requests; }
    /// Body bytes written by Stream before the client went away.
    [[nodiscard]] qint64 streamed() const { return m_streamed; }

    std::chrono::milliseconds interval{1000};

private:
    void accept();
    void read(QTcpSocket *socket);
    void respond(QTcpSocket *socket);
    void drip(QTcpSocket *socket, qsizetype next);
    void stream(QTcpSocket *socket);

    QTcpServer m_server;
    Behaviour m_behaviour;
    QByteArray m_answer;
    int m_connections = 0;
    int m_requests = 0;
    qint64 m_streamed = 0;
};

} // namespace test
