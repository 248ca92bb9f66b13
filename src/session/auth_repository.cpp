#include "session/auth_repository.h"

#include "core/failure.h"
#include "net/api_client.h"
#include "store/storage_repository.h"

#include <QCoreApplication>
#include <stdexcept>

AuthRepository::AuthRepository(ApiClient &client)
    : m_client(&client)
{
}

QCoro::Task<Employee> AuthRepository::login(QString code, QString pin) const
{
    const Json body{{"emp_code", code.toStdString()}, {"pin", pin.toStdString()}};
    ApiRequest request{"POST", QStringLiteral("/api/login"), HeaderSet::Device, body, unregisteredDevice()};
    const ApiAnswer answer = co_await m_client->send(std::move(request));
    const Json decoded = answer.json();
    if (answer.status != 200) {
        if (decoded.is_null())
            raiseFailure(Failure::Kind::Refused,
                         QCoreApplication::translate("AuthRepository", "Login failed! Please try again."));
        raiseFailingBody(decoded, answer.status);
    }
    if (!decoded.is_object() || !decoded.contains("access_token") || !decoded.at("access_token").is_string())
        throw std::runtime_error("The login answer holds no \"access_token\" text.");

    // A malformed record fails the login before anything is stored.
    const Employee employee = Employee::fromJson(decoded);
    const QString token = QString::fromStdString(decoded.at("access_token").get<std::string>());
    co_await StorageRepository().beginSession(token, json::dump(employee.toJson()));
    co_return employee;
}

QCoro::Task<> AuthRepository::logout() const
{
    ApiRequest request{"POST", QStringLiteral("/logout"), HeaderSet::Employee, std::nullopt,
                       unregisteredDevice()};
    // The session ends on this terminal whatever the server answers, or if it cannot be reached:
    // the next person must not inherit it. A server that was not told is reported afterwards.
    std::exception_ptr notSent;
    try {
        co_await m_client->send(std::move(request));
    } catch (...) {
        notSent = std::current_exception();
    }
    co_await StorageRepository().endSession();
    if (notSent)
        std::rethrow_exception(notSent);
}
