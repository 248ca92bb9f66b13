#include "data/repositories/storage.repository.h"

#include "data/platform/app_support_dir.h"
#include "data/secure_store.h"

#include <string_view>

static_assert(std::string_view(StorageKeys::token) == SecureStore::tokenKey);

namespace {

// The folder is looked up at each operation so that a failure to find it fails only that operation.
SecureStore openStore(const std::optional<std::filesystem::path> &folder)
{
    return SecureStore(folder ? *folder : platform::appSupportDir());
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
    const std::optional<std::string> value = openStore(m_folder).get(key.toStdString());
    if (!value)
        co_return std::nullopt;
    co_return QString::fromStdString(*value);
}

QCoro::Task<std::optional<QString>> StorageRepository::getToken() const
{
    return getKey(QString::fromLatin1(StorageKeys::token));
}

QCoro::Task<> StorageRepository::setKey(QString key, QString value) const
{
    openStore(m_folder).set(key.toStdString(), value.toStdString());
    co_return;
}

QCoro::Task<> StorageRepository::deleteToken() const
{
    openStore(m_folder).deleteToken();
    co_return;
}
