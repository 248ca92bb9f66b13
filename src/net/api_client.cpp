#include "net/api_client.h"

#include "core/logging.h"
#include "net/api_failure.h"
#include "net/one_shot_body.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using Kind = ApiFailure::Kind;

constexpr qint64 readChunkBytes = 64 * 1024;

// Deleted through the event loop: a reply may finish inside one of its own signals.
struct LaterDeleter {
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, LaterDeleter>;

ApiFailure unreachable()
{
    return {Kind::Unreachable, QCoreApplication::translate(
                                   "ApiClient", "Cannot reach the server. Check the network and try again.")};
}

ApiFailure lost()
{
    return {Kind::ConnectionLost,
            QCoreApplication::translate("ApiClient",
                                        "The connection to the server was lost before it answered.")};
}

// What is left of a request's time-out that `clock` started.
std::chrono::milliseconds remainingOf(const QElapsedTimer &clock)
{
    return std::max(std::chrono::milliseconds(0),
                    ApiClient::transferTimeout - std::chrono::milliseconds(clock.elapsed()));
}

ApiFailure failureOf(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    // Whatever the proxy did, the request never reached the server: a proxy that refuses, is not
    // found, does not answer, closes before the tunnel is open or asks for a password the client does
    // not have.
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return unreachable();
    case QNetworkReply::TimeoutError:
        return {Kind::TimedOut,
                QCoreApplication::translate("ApiClient", "The server did not answer in time.")};
    case QNetworkReply::SslHandshakeFailedError:
        return {Kind::Insecure, QCoreApplication::translate(
                                    "ApiClient", "A secure connection to the server could not be made.")};
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::ContentReSendError:
        return lost();
    default:
        return {Kind::Other, QCoreApplication::translate("ApiClient", "The request to the server failed.")};
    }
}

// Errors below 200 are the connection's (network layer, proxy); the others are HTTP answers.
bool isConnectionError(QNetworkReply::NetworkError error)
{
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

struct Received {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

/// Waits for `reply` within what is left of the transfer time-out that `clock` started, and the size
/// cap; raises an ApiFailure when no complete answer came. `what` names the request in the log,
/// without secrets.
QCoro::Task<Received> receive(QNetworkReply *sent, QString what, QElapsedTimer clock)
{
    const ReplyPtr reply{sent};
    std::optional<ApiFailure> abortedFor;
    // Queued: the reply must not finish, and this task resume, inside the signal being handled.
    const auto abortFor = [&abortedFor, sent](ApiFailure failure) {
        if (abortedFor)
            return;
        abortedFor = std::move(failure);
        QMetaObject::invokeMethod(sent, &QNetworkReply::abort, Qt::QueuedConnection);
    };

    auto *const deadline = new QTimer(sent);
    deadline->setSingleShot(true);
    deadline->setTimerType(Qt::PreciseTimer);
    QObject::connect(deadline, &QTimer::timeout, sent, [&abortFor] {
        abortFor(
            {Kind::TimedOut, QCoreApplication::translate("ApiClient", "The server did not answer in time.")});
    });
    deadline->start(remainingOf(clock));

    // Read as it arrives, so that the cap bounds what is held, whatever the answer announces.
    QByteArray body;
    const auto readBounded = [&abortFor, &abortedFor, &body, sent] {
        const QVariant announced = sent->header(QNetworkRequest::ContentLengthHeader);
        const QByteArray arrived = sent->readAll();
        if (abortedFor)
            return;
        body += arrived;
        if (body.size() > ApiClient::maxAnswerBytes ||
            (announced.isValid() && announced.toLongLong() > ApiClient::maxAnswerBytes)) {
            body.clear();
            abortFor({Kind::TooLarge, QCoreApplication::translate(
                                          "ApiClient", "The server's answer was too large to read.")});
        }
    };
    QObject::connect(sent, &QNetworkReply::metaDataChanged, sent, readBounded);
    QObject::connect(sent, &QNetworkReply::readyRead, sent, readBounded);
    // The client then reads from the socket only as fast as the answer is taken here: a flood
    // waits in the sender's buffers, not in this process.
    sent->setReadBufferSize(readChunkBytes);

    if (!sent->isFinished())
        co_await qCoro(sent).waitForFinished();
    deadline->stop();

    const int status = sent->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto elapsed = clock.elapsed();
    if (abortedFor || status == 0 || isConnectionError(sent->error())) {
        const ApiFailure failure = abortedFor ? *abortedFor : failureOf(*sent);
        qCWarning(lcNet).noquote() << what << "failed after" << elapsed << "ms:" << failure.what() << "("
                                   << sent->errorString() << ")";
        throw failure;
    }
    body += sent->readAll();
    qCInfo(lcNet).noquote() << what << status << elapsed << "ms" << body.size() << "bytes";
    co_return Received{status, sent->rawHeader("Content-Type"), std::move(body)};
}

} // namespace

ApiClient::ApiClient(QString baseUrl, CredentialReader token, CredentialReader deviceCode, ProxySetting proxy,
                     SystemProxyLookup::LookUp lookUp, QObject *parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
    , m_token(std::move(token))
    , m_deviceCode(std::move(deviceCode))
{
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Never Qt's default, the application's proxy: under Qt's system configuration it looks the proxy
    // up on this thread for every request. Direct until the system's answer is known; no request goes
    // out before.
    m_network.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    const QUrl server(m_baseUrl);
    if (proxy.mode == ProxySetting::Mode::Http) {
        m_network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, proxy.host, proxy.port));
    } else if (proxy.mode == ProxySetting::Mode::System && !isOnThisMachine(server)) {
        m_proxyLookup = std::make_unique<SystemProxyLookup>(server, std::move(lookUp));
        // Before any request waiting for it resumes: their wake-ups are queued.
        connect(m_proxyLookup.get(), &SystemProxyLookup::finished, this, [this] {
            if (const std::optional<QNetworkProxy> &found = m_proxyLookup->proxy())
                m_network.setProxy(*found);
        });
    }
}

ApiClient::~ApiClient()
{
    // The requests still waiting for the system proxy end now, while this client exists: their wake-up
    // is a call queued to the look-up, delivered here.
    if (m_proxyLookup) {
        m_proxyLookup->abandon();
        QCoreApplication::sendPostedEvents(m_proxyLookup.get(), QEvent::MetaCall);
    }
    // The manager would delete these replies unfinished, and the tasks awaiting them would never
    // resume nor free their frames. QCoro resumes a task through a call queued to its reply: that
    // call is delivered here, while the reply still exists.
    const auto inFlight = m_network.findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply *reply : inFlight) {
        reply->abort();
        QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    }
}

QCoro::Task<> ApiClient::proxyKnown(QElapsedTimer clock, QString what)
{
    if (!m_proxyLookup || m_proxyLookup->proxy())
        co_return;
    const bool finished =
        (co_await qCoro(m_proxyLookup.get(), &SystemProxyLookup::finished, remainingOf(clock))).has_value();
    if (m_proxyLookup->proxy())
        co_return;
    if (finished) {
        qCWarning(lcNet).noquote() << what << "ended with the client while the system proxy was looked up";
        throw lost();
    }
    qCWarning(lcNet).noquote() << what << "failed after" << clock.elapsed()
                               << "ms: the system proxy's look-up has not finished";
    throw unreachable();
}

QCoro::Task<QNetworkProxy> ApiClient::proxy()
{
    QElapsedTimer clock;
    clock.start();
    co_await proxyKnown(clock, QStringLiteral("The proxy's look-up"));
    co_return m_network.proxy();
}

std::optional<std::chrono::milliseconds> ApiClient::proxyLookupDuration() const
{
    if (!m_proxyLookup || !m_proxyLookup->proxy())
        return std::nullopt;
    return m_proxyLookup->duration();
}

QNetworkRequest ApiClient::buildRequest(const QString &url, HeaderSet headers, const QString &token,
                                        const QString &deviceCode, bool hasBody)
{
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Content-Type", hasBody ? "application/json; charset=utf-8" : "application/json");
    if (headers == HeaderSet::Employee)
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // A null value would remove the header; an empty code must still go out.
    request.setRawHeader("X-Device-Code", QByteArray("") + deviceCode.toUtf8());
    // Whatever the answer, no byte of a request goes to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    return request;
}

QCoro::Task<ApiAnswer> ApiClient::send(ApiRequest request)
{
    std::optional<QString> token;
    if (request.headers == HeaderSet::Employee)
        token = co_await m_token();
    const std::optional<QString> deviceCode = co_await m_deviceCode();
    if (!deviceCode)
        std::rethrow_exception(request.missingDeviceCode);

    QNetworkRequest networkRequest =
        buildRequest(m_baseUrl + request.path, request.headers, token.value_or(QString()), *deviceCode,
                     request.body.has_value());
    const QString what = QString::fromLatin1(request.method) + u' ' + request.path;
    QElapsedTimer clock;
    clock.start();
    co_await proxyKnown(clock, what);
    QNetworkReply *sent = nullptr;
    if (request.method == "GET") {
        // A GET carries no body, not even an empty one.
        sent = m_network.get(networkRequest);
    } else {
        // A body that cannot be rewound leaves the client nothing to send again when a connection
        // drops after the request went out: the request fails instead of reaching the server twice.
        auto body =
            std::make_unique<OneShotBody>(request.body ? json::dump(*request.body).toUtf8() : QByteArray());
        networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, body->size());
        networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        sent = m_network.sendCustomRequest(networkRequest, request.method, body.get());
        body.release()->setParent(sent);
    }
    const Received received = co_await receive(sent, what, clock);
    if (received.status >= 300 && received.status < 400) {
        qCWarning(lcNet).noquote() << what << "was redirected with status" << received.status
                                   << "; not followed";
        throw ApiFailure(
            Kind::Redirected,
            QCoreApplication::translate(
                "ApiClient", "The server sent the request elsewhere (status %1), which is not allowed.")
                .arg(received.status),
            received.status);
    }
    co_return ApiAnswer{received.status, received.contentType, received.body};
}

QCoro::Task<QByteArray> ApiClient::fetchImage(QUrl url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        throw ApiFailure(Kind::Other,
                         QCoreApplication::translate("ApiClient", "The logo address is not a web address."));
    const QString what =
        QStringLiteral("GET image ") + url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
    QElapsedTimer clock;
    clock.start();
    co_await proxyKnown(clock, what);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxImageRedirects);
    QNetworkReply *const sent = m_network.get(request);
    // Only to the web, and never from https down to plain http.
    connect(sent, &QNetworkReply::redirected, sent, [sent, scheme](const QUrl &target) {
        const QString next = target.scheme().toLower();
        if (next == QLatin1String("https") ||
            (next == QLatin1String("http") && scheme == QLatin1String("http")))
            emit sent->redirectAllowed();
        else
            QMetaObject::invokeMethod(sent, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    const Received received = co_await receive(sent, what, clock);
    if (received.status != 200)
        throw ApiFailure(Kind::Other,
                         QCoreApplication::translate("ApiClient", "The logo could not be loaded (status %1).")
                             .arg(received.status),
                         received.status);
    co_return received.body;
}
