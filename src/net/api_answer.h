#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QString>

/// The server's answer; the body is decoded only when asked for.
struct ApiAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    /// The body as text, by the charset of the content type (UTF-8 for JSON without one,
    /// ISO-8859-1 otherwise). Throws an unreadable-answer ApiFailure on bytes that are not valid in
    /// that charset.
    [[nodiscard]] QString text() const;
    /// The body decoded as any JSON value, nested at most json::maxDepth deep. Throws an
    /// unreadable-answer ApiFailure when it is not.
    [[nodiscard]] Json json() const;
};

/// The decoded body of an employee request's answer with the `success` status. A 404 raises a
/// not-found failure saying `notFound` without reading the body; any other status raises the
/// decoded body as a refusal.
[[nodiscard]] Json successBody(const ApiAnswer &answer, int success, const QString &notFound);
