/*
 * Cuts one HTTP request off the front of a buffer that may fill over several reads. The buffer
 * stays untouched until head and body are both complete, so a caller appends more bytes and tries
 * again; whatever follows the request is left for the next call.
 */
#include "support/http_request.h"

#include <QUrl>

namespace test {

std::string HttpRequest::header(const std::string &name) const
{
    // Lowered because takeRequest stores the names in lower case.
    const auto found = headers.find(QByteArray::fromStdString(name).toLower().toStdString());
    return found == headers.end() ? "<absent>" : found->second;
}

std::optional<HttpRequest> takeRequest(QByteArray &pending)
{
    const qsizetype headEnd = pending.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    QList<QByteArray> lines = pending.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
    HttpRequest request;
    if (requestLine.size() >= 2) {
        request.method = requestLine[0].toStdString();
        const QByteArray target = requestLine[1];
        const qsizetype query = target.indexOf('?');
        request.path = QUrl::fromPercentEncoding(query < 0 ? target : target.first(query)).toStdString();
    }
    qsizetype bodyLength = 0;
    for (const QByteArray &line : lines) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length")
            bodyLength = value.toLongLong();
        request.headers.emplace(name.toStdString(), value.toStdString());
    }
    // A head that ends at 40 with a Content-Length of 5 needs 40 + 4 + 5 = 49 bytes. Without that
    // header the body is empty.
    const qsizetype total = headEnd + 4 + bodyLength;
    if (pending.size() < total)
        return std::nullopt;
    request.body = pending.mid(headEnd + 4, bodyLength).toStdString();
    pending.remove(0, total);
    return request;
}

} // namespace test
