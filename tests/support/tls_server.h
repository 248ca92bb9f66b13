#pragma once

#include <QObject>
#include <QSslServer>
#include <QString>

namespace test {

/// A TLS server on 127.0.0.1 whose certificate is its own: self-signed for 127.0.0.1, made by the
/// openssl command in a folder of the test's. A client that checks certificates refuses it at the
/// handshake. It counts the handshakes it starts and answers nothing.
class TlsServer : public QObject {
    Q_OBJECT

public:
    /// Raises std::runtime_error when the certificate cannot be made or the server cannot listen.
    explicit TlsServer(const QString &folder);

    /// Whether this machine has the openssl command that makes the certificate.
    [[nodiscard]] static bool canMakeCertificates();

    /// "https://127.0.0.1:<port>"
    [[nodiscard]] QString baseUrl() const;
    /// The handshakes started so far: one for each connection.
    [[nodiscard]] int handshakes() const { return m_handshakes; }

private:
    QSslServer m_server;
    int m_handshakes = 0;
};

} // namespace test
