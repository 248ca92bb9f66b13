/*
 * Exchanges an employee code and pin for an access token, and drops that token on logout. Login
 * writes it to the secure store, where sendRequest looks it up for later employee requests.
 */
#include "data/repositories/auth.repository.h"

#include "core/failure.h"
#include "core/server_request.h"
#include "data/repositories/storage.repository.h"

#include <stdexcept>

AuthRepository::AuthRepository(QString baseUrl)
    : m_baseUrl(std::move(baseUrl))
{
}

QCoro::Task<Employee> AuthRepository::login(QString code, QString pin) const
{
    const Json body{{"emp_code", code.toStdString()}, {"pin", pin.toStdString()}};
    ServerRequest request{"POST", QStringLiteral("/api/login"), HeaderSet::Device, body,
                          unregisteredDevice()};
    const ServerAnswer answer = co_await sendRequest(m_baseUrl, std::move(request));
    const Json decoded = answer.json();
    if (answer.status != 200) {
        // A null body has nothing to show, so a fixed message takes its place; other refusals
        // carry the decoded body.
        if (decoded.is_null())
            raiseErrorMap(QStringLiteral("Login failed! Please try again."));
        throw JsonFailure(decoded);
    }
    if (!decoded.is_object() || !decoded.contains("access_token") || !decoded.at("access_token").is_string())
        throw std::runtime_error("The login answer holds no \"access_token\" text.");

    const StorageRepository store;
    co_await store.setKey(QString::fromLatin1(StorageKeys::token),
                          QString::fromStdString(decoded.at("access_token").get<std::string>()));
    Employee employee = Employee::fromJson(decoded);
    co_await store.setKey(QString::fromLatin1(StorageKeys::employee), json::dump(employee.toJson()));
    co_return employee;
}

QCoro::Task<> AuthRepository::logout() const
{
    ServerRequest request{"POST", QStringLiteral("/logout"), HeaderSet::Employee, std::nullopt,
                          unregisteredDevice()};
    // Sent before the deletion because sendRequest reads the token from the store. The status is
    // ignored, so a refusal does not keep the token, but an exception here, such as a failed
    // connection, skips the deletion.
    co_await sendRequest(m_baseUrl, std::move(request));
    co_await StorageRepository().deleteToken();
}
