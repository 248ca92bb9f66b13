#include "core/failure.h"

JsonFailure::JsonFailure(Json value)
    : std::runtime_error(value.dump(-1, ' ', false, Json::error_handler_t::replace))
    , m_value(std::move(value))
{
}

JsonFailure::JsonFailure(Json value, const std::string &description)
    : std::runtime_error(description)
    , m_value(std::move(value))
{
}

TextFailure::TextFailure(const QString &text)
    : std::runtime_error(text.toStdString())
{
}

Json errorMap(const QString &message)
{
    return Json{{"message", message.toStdString()}};
}

void raiseErrorMap(const QString &message)
{
    throw JsonFailure(errorMap(message));
}

std::exception_ptr unregisteredDevice()
{
    return std::make_exception_ptr(JsonFailure(errorMap(QStringLiteral("Please register this device."))));
}

void raiseFailingBody(Json body, int status)
{
    const std::string noDetails =
        "The server answered with status " + std::to_string(status) + " and no details.";
    // A "message" of null says no more than a missing body.
    if (body.is_null() || (body.is_object() && body.contains("message") && body.at("message").is_null()))
        throw std::runtime_error(noDetails);
    if (!body.is_object())
        throw JsonFailure(std::move(body), noDetails);
    throw JsonFailure(std::move(body));
}

QString messageOf(const Json &errorMap)
{
    const auto message = errorMap.find("message");
    if (message == errorMap.end())
        return QStringLiteral("The server refused the request without saying why.");
    return message->is_string() ? QString::fromStdString(message->get<std::string>()) : json::dump(*message);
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
    } catch (const JsonFailure &) {
        return QStringLiteral("refused by the server (its answer is not logged)");
    } catch (const TextFailure &) {
        return QStringLiteral("refused (the text shown is not logged)");
    } catch (...) {
        return describe(failure);
    }
}

Json errorMapOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const JsonFailure &raised) {
        if (raised.value().is_object())
            return raised.value();
    } catch (...) {
    }
    return errorMap(describe(failure));
}
