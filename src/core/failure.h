#pragma once

#include "core/json.h"

#include <QObject>
#include <QString>

#include <exception>
#include <stdexcept>

/// Why a request failed: what kind of failure it was, and one sentence that a person at the
/// terminal can read.
struct Failure {
    Q_GADGET

public:
    enum class Kind {
        Unregistered, ///< no device code is stored, or the server does not know this terminal
        Unreachable,  ///< no answer came: the connection, the wait or the secure handshake failed
        Refused,      ///< the server answered with a failure
        NotFound,     ///< what was asked for is not there
        Unusable,     ///< an answer the client cannot use: unreadable, too large, redirected, incomplete
    };
    Q_ENUM(Kind)

    Kind kind = Kind::Unusable;
    QString message;

    friend bool operator==(const Failure &, const Failure &) = default;
};

/// A failure raised by a request, carried to the controller that shows it.
class RaisedFailure : public std::runtime_error {
public:
    explicit RaisedFailure(Failure failure);

    [[nodiscard]] const Failure &failure() const { return m_failure; }

private:
    Failure m_failure;
};

/// Raises the failure of `kind` with `message`.
[[noreturn]] void raiseFailure(Failure::Kind kind, const QString &message);

/// The failure of an employee request made while no device code is stored.
[[nodiscard]] std::exception_ptr unregisteredDevice();

/// Raises the decoded body of a failing answer: its "message" when it is text, that member's JSON
/// form when it is anything else, a sentence when it is missing; a body that is not an object, or
/// whose "message" is null, names the status instead.
[[noreturn]] void raiseFailingBody(const Json &body, int status);

/// Any failure as one typed value: a raised failure as it is, anything else as an unusable answer
/// with its description.
[[nodiscard]] Failure failureOf(const std::exception_ptr &failure);

/// A readable description of any failure.
[[nodiscard]] QString describe(const std::exception_ptr &failure);

/// A description of any failure fit for the log: what the server said in a refusal is left out,
/// since a server may echo what it was given.
[[nodiscard]] QString describeForLog(const std::exception_ptr &failure);
