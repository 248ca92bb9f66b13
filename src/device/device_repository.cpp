#include "device/device_repository.h"

#include "core/failure.h"
#include "core/ulid.h"
#include "net/api_client.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

Failure notRegistered()
{
    return {.kind = Failure::Kind::Unregistered,
            .message = QCoreApplication::translate("DeviceRepository", "This device is not registered.")};
}

ApiRequest deviceRequest(const char *path)
{
    return {"GET", QString::fromLatin1(path), HeaderSet::Device, std::nullopt,
            std::make_exception_ptr(RaisedFailure(notRegistered()))};
}

} // namespace

DeviceRepository::DeviceRepository(ApiClient &client)
    : m_client(&client)
{
}

QCoro::Task<std::optional<QString>> DeviceRepository::getUlid() const
{
    const QString key = QString::fromLatin1(StorageKeys::deviceCode);
    co_return co_await m_storage.getKey(key);
}

QCoro::Task<QString> DeviceRepository::initUlid() const
{
    const std::optional<QString> stored = co_await getUlid();
    if (stored && !stored->isEmpty())
        co_return *stored;
    co_return co_await generateNewUlid();
}

QCoro::Task<QString> DeviceRepository::generateNewUlid() const
{
    const QString code = ulid::generate();
    const QString key = QString::fromLatin1(StorageKeys::deviceCode);
    co_await m_storage.setKey(key, code);
    co_return code;
}

QCoro::Task<std::optional<QString>> DeviceRepository::fetchRegistration() const
{
    ApiRequest request = deviceRequest("/api/device-info");
    const ApiAnswer answer = co_await m_client->send(std::move(request));
    if (answer.status == 404)
        throw RaisedFailure(notRegistered());
    const Json body = answer.json();
    if (answer.status != 200) {
        if (!body.is_object() || !body.contains("message") || body.at("message").is_null())
            throw std::runtime_error("The server refused the registration check (status " +
                                     std::to_string(answer.status) + ") without a message.");
        const Json &message = body.at("message");
        raiseFailure(Failure::Kind::Refused, message.is_string()
                                                 ? QString::fromStdString(message.get<std::string>())
                                                 : json::dump(message));
    }
    if (!body.is_object())
        throw std::runtime_error(std::string("The registration answer is not an object but ") +
                                 body.type_name());
    co_return json::optionalText(body, "message");
}

QCoro::Task<QString> DeviceRepository::fetchLogoUrl() const
{
    ApiRequest request = deviceRequest("/api/device-logo");
    const ApiAnswer answer = co_await m_client->send(std::move(request));
    if (answer.status == 404)
        throw RaisedFailure(notRegistered());
    const Json body = answer.json();
    if (answer.status != 200)
        raiseFailure(Failure::Kind::NotFound, QCoreApplication::translate("DeviceRepository", "Not found"));
    if (!body.is_object() || !body.contains("image_url") || !body.at("image_url").is_string())
        throw std::runtime_error("The logo answer holds no \"image_url\" text.");
    co_return QString::fromStdString(body.at("image_url").get<std::string>());
}
