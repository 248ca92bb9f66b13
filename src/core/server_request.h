#pragma once

#include "core/json.h"

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkRequest>
#include <QString>

#include <exception>
#include <optional>

/// Which headers a request carries.
enum class HeaderSet {
    Device,   ///< Content-Type, X-Device-Code
    Employee, ///< Content-Type, Authorization, X-Device-Code
};

/// One request to the server, as a repository states it.
struct ServerRequest {
    QByteArray method;
    QString path;
    HeaderSet headers = HeaderSet::Device;
    std::optional<Json> body;
    /// Raised, before anything is sent, when no device code is stored.
    std::exception_ptr missingDeviceCode;
};

/// The server's answer; the body is decoded only when asked for.
struct ServerAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;

    /// The body as text, by the charset of the content type (UTF-8 for JSON without one,
    /// ISO-8859-1 otherwise). Throws on bytes that are not valid in that charset.
    [[nodiscard]] QString text() const;
    /// The body decoded as any JSON value. Throws the parse error when it is not JSON.
    [[nodiscard]] Json json() const;
};

/// The failure of the HTTP client itself: no connection, refused, name resolution, TLS.
class NetworkFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The decoded body of an employee request's answer with the `success` status. A 404 raises the
/// error map {"message": notFound} without reading the body; any other status raises the decoded
/// body (a null body, which carries nothing to show, a described failure instead).
[[nodiscard]] Json successBody(const ServerAnswer &answer, int success, const QString &notFound);

/// The HTTP request with the headers of `headers`, in order.
[[nodiscard]] QNetworkRequest buildNetworkRequest(const QString &url, HeaderSet headers, const QString &token,
                                                  const QString &deviceCode, bool hasBody);

/// Pass a named request: g++ 12 destroys a coroutine argument built from a braced list twice when
/// the coroutine throws.
/// Reads the token (employee requests) and the device code afresh from the secure store, then sends
/// the request to baseUrl + path with an HTTP client made for it alone. Raises the request's
/// missing-device-code failure, store failures and network failures.
[[nodiscard]] QCoro::Task<ServerAnswer> sendRequest(QString baseUrl, ServerRequest request);
