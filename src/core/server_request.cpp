/*
 * Sends one HTTP request with the stored credentials and turns the reply into a status, a content
 * type and raw bytes. sendRequest reads the store, builds the headers, then waits for the network;
 * an HTTP error status is still an answer at that point. successBody later judges the status and
 * decodes the body, through json() and text(), by the charset found in the content type.
 */
#include "core/server_request.h"

#include "core/failure.h"
#include "data/repositories/storage.repository.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStringDecoder>

#include <memory>

namespace {

std::optional<QByteArray> charsetOf(const QByteArray &contentType)
{
    // The first piece is the media type itself, so the search starts after it: application/json;
    // Charset="utf-8" gives utf-8, without the quotes.
    for (const QByteArray &parameter : contentType.split(';').mid(1)) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset")
            continue;
        QByteArray value = parameter.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

QStringDecoder decoderFor(const QByteArray &contentType)
{
    const QByteArray mimeType = contentType.split(';').first().trimmed().toLower();
    const std::optional<QByteArray> charset = charsetOf(contentType);
    if (!charset)
        return QStringDecoder(mimeType == "application/json" ? QStringDecoder::Utf8 : QStringDecoder::Latin1);
    // Stateless makes a character cut off at the end of the body an error, since no further chunk
    // follows. An unknown charset name falls back to Latin-1, which has a character for each byte
    // value.
    QStringDecoder named(charset->constData(), QStringDecoder::Flag::Stateless);
    return named.isValid() ? std::move(named) : QStringDecoder(QStringDecoder::Latin1);
}

} // namespace

QString ServerAnswer::text() const
{
    QStringDecoder decoder = decoderFor(contentType);
    QString decoded = decoder.decode(body);
    if (decoder.hasError())
        throw std::runtime_error("The response body is not valid " + std::string(decoder.name()) + " text.");
    return decoded;
}

Json ServerAnswer::json() const
{
    return json::parse(text());
}

Json successBody(const ServerAnswer &answer, int success, const QString &notFound)
{
    if (answer.status == 404)
        raiseErrorMap(notFound);
    // Decoding comes before the status check because a failing answer's body is itself the failure
    // to raise. A body that is not JSON therefore raises the parse error, whatever its status.
    Json decoded = answer.json();
    if (answer.status != success)
        raiseFailingBody(std::move(decoded), answer.status);
    return decoded;
}

QNetworkRequest buildNetworkRequest(const QString &url, HeaderSet headers, const QString &token,
                                    const QString &deviceCode, bool hasBody)
{
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Content-Type", hasBody ? "application/json; charset=utf-8" : "application/json");
    if (headers == HeaderSet::Employee)
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    // A null value would remove the header; an empty code must still go out.
    request.setRawHeader("X-Device-Code", QByteArray("") + deviceCode.toUtf8());
    return request;
}

QCoro::Task<ServerAnswer> sendRequest(QString baseUrl, ServerRequest request)
{
    const StorageRepository store;
    std::optional<QString> token;
    // A missing token does not stop the request: the header value becomes "Bearer " with nothing
    // after it, and the server decides.
    if (request.headers == HeaderSet::Employee)
        token = co_await store.getToken();
    const QString deviceCodeKey = QString::fromLatin1(StorageKeys::deviceCode);
    const std::optional<QString> deviceCode = co_await store.getKey(deviceCodeKey);
    if (!deviceCode)
        std::rethrow_exception(request.missingDeviceCode);

    const QNetworkRequest networkRequest =
        buildNetworkRequest(baseUrl + request.path, request.headers, token.value_or(QString()), *deviceCode,
                            request.body.has_value());
    const QByteArray body = request.body ? json::dump(*request.body).toUtf8() : QByteArray();

    QNetworkAccessManager client;
    // A GET carries no body, not even an empty one.
    QNetworkReply *const sent = request.method == "GET"
                                    ? client.get(networkRequest)
                                    : client.sendCustomRequest(networkRequest, request.method, body);
    // Declared after the client so that it is destroyed first: the client is the reply's QObject
    // parent and would otherwise delete it as well.
    const std::unique_ptr<QNetworkReply> reply{co_await sent};
    // Without an HTTP response the attribute is absent and converts to 0. A 404 or 500 also sets
    // the reply's error, but has a status and so is returned as an answer.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        throw NetworkFailure(reply->errorString().toStdString());
    co_return ServerAnswer{status, reply->rawHeader("Content-Type"), reply->readAll()};
}
