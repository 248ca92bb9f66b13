/*
 * Decodes a server answer in stages: bytes to text by the charset of the content type, text to
 * JSON, then a check of the status. Each stage calls the one before, so bytes that do not fit the
 * charset fail before parsing starts. A decoding or parsing failure reaches the caller as one kind
 * of failure with the status in it, while the detail goes to the log.
 */
#include "net/api_answer.h"

#include "core/failure.h"
#include "core/logging.h"
#include "net/api_failure.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <optional>

namespace {

// Skips the media type and returns the first charset parameter without its quotes: `text/html;
// Charset="utf-8"` gives `utf-8`. No such parameter gives nullopt, which decoderFor treats
// differently from a name it cannot use.
std::optional<QByteArray> charsetOf(const QByteArray &contentType)
{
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
    // A charset name Qt does not know makes an invalid decoder; Latin-1 then takes over, for JSON
    // too.
    QStringDecoder named(charset->constData(), QStringDecoder::Flag::Stateless);
    return named.isValid() ? std::move(named) : QStringDecoder(QStringDecoder::Latin1);
}

ApiFailure unreadable(int status)
{
    return ApiFailure(ApiFailure::Kind::Unreadable,
                      QCoreApplication::translate(
                          "ApiAnswer", "The server sent an answer that could not be read (status %1).")
                          .arg(status),
                      status);
}

} // namespace

QString ApiAnswer::text() const
{
    QStringDecoder decoder = decoderFor(contentType);
    // decode() returns a lazy proxy, and the conversion runs as it becomes a QString: with `auto`
    // here, hasError() would be asked before anything was decoded.
    QString decoded = decoder.decode(body);
    if (decoder.hasError()) {
        qCWarning(lcNet) << "The answer is not valid" << decoder.name() << "text; status" << status;
        throw unreadable(status);
    }
    return decoded;
}

Json ApiAnswer::json() const
{
    const QString decoded = text();
    try {
        return json::parse(decoded);
    } catch (const std::exception &) {
        // The parser's text quotes the body, which may echo what was sent: left out.
        qCWarning(lcNet) << "The answer is not JSON within" << json::maxDepth << "levels; status" << status
                         << "content type" << contentType;
        throw unreadable(status);
    }
}

Json successBody(const ApiAnswer &answer, int success, const QString &notFound)
{
    if (answer.status == 404)
        raiseFailure(Failure::Kind::NotFound, notFound);
    // Decoded before the status is compared, because the refusal is built from the body: an error
    // answer that is not JSON therefore ends as unreadable.
    Json decoded = answer.json();
    if (answer.status != success)
        raiseFailingBody(decoded, answer.status);
    return decoded;
}
