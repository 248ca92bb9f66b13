#pragma once

#include <QByteArray>

#include <map>
#include <optional>
#include <string>

namespace test {

/// One request as the tests' HTTP servers read it off a connection.
struct HttpRequest {
    std::string method;
    std::string path;                                ///< without the query, percent-decoded
    std::multimap<std::string, std::string> headers; ///< names in lower case
    std::string body;

    /// The value of a header, or "<absent>".
    [[nodiscard]] std::string header(const std::string &name) const;
};

/// Takes the first whole request (head and Content-Length body) off the front of `pending`, or
/// nothing while it has not all arrived.
[[nodiscard]] std::optional<HttpRequest> takeRequest(QByteArray &pending);

} // namespace test
