#include "net/api_client.h"

#include "core/logging.h"
#include "net/api_failure.h"
#include "net/one_shot_body.h"

#include <QCoreApplication>
#include <QCoroNetworkReply>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace {

using Kind = ApiFailure::Kind;

constexpr qint64 readChunkBytes = 64 * 1024;

// Deleted through the event loop: a reply may finish inside one of its own signals.
struct LaterDeleter {
    void operator()(QNetworkReply *reply) const { reply->deleteLater(); }
};
using ReplyPtr = std::unique_ptr<QNetworkReply, LaterDeleter>;

ApiFailure failureOf(const QNetworkReply &reply)
{
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return {Kind::Unreachable,
                QCoreApplication::translate("ApiClient",
                                            "Cannot reach the server. Check the network and try again.")};
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return {Kind::TimedOut,
                QCoreApplication::translate("ApiClient", "The server did not answer in time.")};
    case QNetworkReply::SslHandshakeFailedError:
        return {Kind::Insecure, QCoreApplication::translate(
                                    "ApiClient", "A secure connection to the server could not be made.")};
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::ContentReSendError:
        return {Kind::ConnectionLost,
                QCoreApplication::translate("ApiClient",
                                            "The connection to the server was lost before it answered.")};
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

/// Waits for `reply` within the transfer time-out and the size cap; raises an ApiFailure when no
/// complete answer came. `what` names the request in the log, without secrets.
QCoro::Task<Received> receive(QNetworkReply *sent, QString what)
{
    const ReplyPtr reply{sent};
    QElapsedTimer clock;
    clock.start();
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
    deadline->start(ApiClient::transferTimeout);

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

ApiClient::ApiClient(QString baseUrl, CredentialReader token, CredentialReader deviceCode, QObject *parent)
    : QObject(parent)
    , m_baseUrl(std::move(baseUrl))
    , m_token(std::move(token))
    , m_deviceCode(std::move(deviceCode))
{
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

ApiClient::~ApiClient()
{
    // The manager would delete these replies unfinished, and the tasks awaiting them would never
    // resume nor free their frames. QCoro resumes a task through a call queued to its reply: that
    // call is delivered here, while the reply still exists.
    const auto inFlight = m_network.findChildren<QNetworkReply *>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply *reply : inFlight) {
        reply->abort();
        QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    }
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
    const Received received = co_await receive(sent, what);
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
    const QString what =
        QStringLiteral("GET image ") + url.adjusted(QUrl::RemoveQuery | QUrl::RemoveUserInfo).toString();
    const Received received = co_await receive(sent, what);
    if (received.status != 200)
        throw ApiFailure(Kind::Other,
                         QCoreApplication::translate("ApiClient", "The logo could not be loaded (status %1).")
                             .arg(received.status),
                         received.status);
    co_return received.body;
}
