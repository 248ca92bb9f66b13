#pragma once

#include "net/api_answer.h"
#include "net/api_request.h"
#include "net/proxy_setting.h"
#include "net/system_proxy_lookup.h"

#include <QByteArray>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

/// The process's one way to the server. Owns the single QNetworkAccessManager, so connections
/// (and TLS sessions) are reused, and builds every request: base URL + path, the header set in
/// order, the body as UTF-8 JSON, the access token and device code read afresh for each request.
/// Treats every answer as hostile: follows no redirect, bounds the wait and the size, never sends
/// a request twice, and logs one line per request without its headers or body. Every request goes
/// through the proxy that the `proxy` option names; the system's proxy for the server is looked up
/// once, off this thread, and a request sent before it is known waits for it within its own time-out.
class ApiClient : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application root owns the one client.")

public:
    /// Reads one stored credential (the access token or the device code), or nothing.
    using CredentialReader = std::function<QCoro::Task<std::optional<QString>>()>;

    /// How long a request may take from sending to the last byte of its answer.
    static constexpr std::chrono::milliseconds transferTimeout{15'000};
    /// The largest answer read; the longest record list the server sends is far smaller.
    static constexpr qint64 maxAnswerBytes = 1024 * 1024;
    /// Redirects the logo image may follow, to http or https only.
    static constexpr int maxImageRedirects = 3;

    /// Requests go to `baseUrl` through `proxy`; `lookUp` answers the system proxy's look-up (Qt's
    /// own unless a test gives another). A server on this machine is reached directly under the system
    /// configuration, as Qt's own rule has it, with no look-up.
    ApiClient(QString baseUrl, CredentialReader token, CredentialReader deviceCode, ProxySetting proxy = {},
              SystemProxyLookup::LookUp lookUp = QNetworkProxyFactory::systemProxyForQuery,
              QObject *parent = nullptr);
    /// Aborts the requests still under way, and ends the wait of those still waiting for the system
    /// proxy, so that every task awaiting one ends with its failure.
    ~ApiClient() override;

    [[nodiscard]] const QString &baseUrl() const { return m_baseUrl; }

    /// The proxy that the requests go through (NoProxy: directly), once known: waits for the system
    /// proxy's look-up within the transfer time-out. Raises an ApiFailure when it has not finished by
    /// then.
    [[nodiscard]] QCoro::Task<QNetworkProxy> proxy();
    /// How long the system proxy's look-up took; nothing while it runs, or when none is made (the
    /// option names the proxy, or the server is on this machine).
    [[nodiscard]] std::optional<std::chrono::milliseconds> proxyLookupDuration() const;

    /// Sends `request` to the server. Raises the request's missing-device-code failure (nothing
    /// sent), the readers' failures, and an ApiFailure when no usable answer came.
    /// Pass a named request: g++ 12 destroys a coroutine argument built from a braced list twice
    /// when the coroutine throws.
    [[nodiscard]] QCoro::Task<ApiAnswer> send(ApiRequest request);

    /// The bytes of an image at `url`, an http or https address the server named: sent with no
    /// token, device code or cookie, bounded like every answer. Raises an ApiFailure.
    [[nodiscard]] QCoro::Task<QByteArray> fetchImage(QUrl url);

    /// The HTTP request for `url` with the headers of `headers`, in order.
    [[nodiscard]] static QNetworkRequest buildRequest(const QString &url, HeaderSet headers,
                                                      const QString &token, const QString &deviceCode,
                                                      bool hasBody);

private:
    /// Returns once the proxy is known; raises an ApiFailure when the look-up has not finished within
    /// what is left of the time-out that `clock` started, or was abandoned. `what` names the request.
    [[nodiscard]] QCoro::Task<> proxyKnown(QElapsedTimer clock, QString what);

    QString m_baseUrl;
    CredentialReader m_token;
    CredentialReader m_deviceCode;
    QNetworkAccessManager m_network;
    /// Under the system configuration, for a server elsewhere: the look-up, kept for its time.
    std::unique_ptr<SystemProxyLookup> m_proxyLookup;
};
