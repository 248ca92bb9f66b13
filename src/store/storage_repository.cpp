#include "store/storage_repository.h"

#include "core/logging.h"
#include "store/platform/app_support_dir.h"
#include "store/secure_store.h"

#include <string>
#include <string_view>

static_assert(std::string_view(StorageKeys::token) == SecureStore::tokenKey);

namespace {

// Files the store kept aside or could not remove: what an administrator looks for in the log.
void logNotice(const std::string &line)
{
    qCWarning(lcStore).noquote() << QString::fromStdString(line);
}

// The folder is looked up at each operation so that a failure to find it fails only that operation.
SecureStore openStore(const std::optional<std::filesystem::path> &folder)
{
    return SecureStore(folder ? *folder : platform::appSupportDir(), logNotice);
}

// Runs one operation on the store; a failure is logged (by the key's name, never a value) and raised.
template <typename Operation> auto logged(const char *what, const QString &key, Operation operation)
{
    try {
        return operation();
    } catch (const std::exception &failure) {
        qCWarning(lcStore).noquote() << what << key << "failed:" << failure.what();
        throw;
    }
}

} // namespace

StorageRepository::StorageRepository() = default;

StorageRepository::StorageRepository(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
}

// The file is tiny: each operation runs the store synchronously and completes at once.
QCoro::Task<std::optional<QString>> StorageRepository::getKey(QString key) const
{
    const std::optional<std::string> value =
        logged("Reading", key, [&] { return openStore(m_folder).get(key.toStdString()); });
    if (!value)
        co_return std::nullopt;
    co_return QString::fromStdString(*value);
}

std::function<QCoro::Task<std::optional<QString>>()> storedValue(const char *key)
{
    return [key] { return StorageRepository().getKey(QString::fromLatin1(key)); };
}

QCoro::Task<std::optional<QString>> StorageRepository::getToken() const
{
    return getKey(QString::fromLatin1(StorageKeys::token));
}

QCoro::Task<> StorageRepository::setKey(QString key, QString value) const
{
    logged("Writing", key, [&] { openStore(m_folder).set(key.toStdString(), value.toStdString()); });
    co_return;
}

QCoro::Task<> StorageRepository::beginSession(QString token, QString employee) const
{
    logged("Writing", QStringLiteral("the session"), [&] {
        openStore(m_folder).set(
            {{StorageKeys::token, token.toStdString()}, {StorageKeys::employee, employee.toStdString()}});
    });
    co_return;
}

QCoro::Task<> StorageRepository::endSession() const
{
    logged("Deleting", QStringLiteral("the session"), [&] {
        openStore(m_folder).erase({StorageKeys::token, StorageKeys::employee});
    });
    co_return;
}
