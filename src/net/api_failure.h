#pragma once

#include "core/failure.h"

#include <QString>

/// A request that got no usable answer from the server: the connection, the wait or the answer
/// itself failed. Its text is a sentence a person at the terminal can read; as a failure it is
/// unreachable (no connection, no answer in time, no secure connection) or unusable (the rest).
class ApiFailure : public RaisedFailure {
public:
    enum class Kind {
        Unreachable,    ///< no connection: refused, no route, name not found
        TimedOut,       ///< no complete answer within the transfer time-out
        ConnectionLost, ///< the connection closed after the request went out
        Insecure,       ///< the TLS handshake failed
        Redirected,     ///< a 3xx answer, never followed
        TooLarge,       ///< an answer over the size cap
        Unreadable,     ///< an answer that is not text in its charset, or not JSON within the depth limit
        Other,          ///< any other failure of the HTTP client
    };

    ApiFailure(Kind kind, const QString &message, int status = 0);

    [[nodiscard]] Kind kind() const { return m_kind; }
    /// The HTTP status, or 0 when there was no answer.
    [[nodiscard]] int status() const { return m_status; }

private:
    Kind m_kind;
    int m_status;
};
