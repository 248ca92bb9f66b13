/*
 * Carries a failure as an exception from the request to whoever shows or logs it, and turns a
 * caught exception back into a Failure or a text. The functions that take an exception pointer
 * rethrow it to learn its type, so the pointer must not be null.
 */
#include "core/failure.h"

#include <QCoreApplication>

// The base is initialised first, so it copies the message as UTF-8 before the move empties the
// parameter; describe() decodes what() the same way.
RaisedFailure::RaisedFailure(Failure failure)
    : std::runtime_error(failure.message.toStdString())
    , m_failure(std::move(failure))
{
}

void raiseFailure(Failure::Kind kind, const QString &message)
{
    throw RaisedFailure({.kind = kind, .message = message});
}

std::exception_ptr unregisteredDevice()
{
    // Made without throwing, so the caller can hand it on as a value.
    return std::make_exception_ptr(
        RaisedFailure({.kind = Failure::Kind::Unregistered,
                       .message = QCoreApplication::translate("Failure", "Please register this device.")}));
}

void raiseFailingBody(const Json &body, int status)
{
    // A "message" of null says no more than a missing body.
    const auto message = body.is_object() ? body.find("message") : body.end();
    if (!body.is_object() || (message != body.end() && message->is_null()))
        raiseFailure(
            Failure::Kind::Refused,
            QCoreApplication::translate("Failure", "The server answered with status %1 and no details.")
                .arg(status));
    // Only an object gets this far: {} ends here, while {"message": null} has already named the
    // status.
    if (message == body.end())
        raiseFailure(
            Failure::Kind::Refused,
            QCoreApplication::translate("Failure", "The server refused the request without saying why."));
    raiseFailure(Failure::Kind::Refused, message->is_string()
                                             ? QString::fromStdString(message->get<std::string>())
                                             : json::dump(*message));
}

Failure failureOf(const std::exception_ptr &failure)
{
    try {
        // Rethrowing is the only way to look inside the pointer; the more specific handler must
        // come first.
        std::rethrow_exception(failure);
    } catch (const RaisedFailure &raised) {
        return raised.failure();
    } catch (...) {
        return {.kind = Failure::Kind::Unusable, .message = describe(failure)};
    }
}

QString describe(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

QString describeForLog(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const RaisedFailure &raised) {
        // What the server said is left out; the client's own sentences are kept.
        if (raised.failure().kind == Failure::Kind::Refused)
            return QStringLiteral("refused by the server (its answer is not logged)");
        // Rethrows the same pointer a second time, which is allowed because the pointer keeps the
        // exception alive.
        return describe(failure);
    } catch (...) {
        return describe(failure);
    }
}
