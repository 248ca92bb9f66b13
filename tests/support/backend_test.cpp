#include "support/backend_test.h"

#include "store/storage_repository.h"
#include "support/await_task.h"

namespace test {

void BackendTest::storeDeviceCode(const QString &code)
{
    await(StorageRepository().setKey(QString::fromLatin1(StorageKeys::deviceCode), code));
}

void BackendTest::init()
{
    m_store = std::make_unique<TempStore>();
    m_server = std::make_unique<FakeServer>();
    m_api = apiClientFor(m_server->baseUrl());
}

void BackendTest::cleanup()
{
    m_api.reset();
    m_server.reset();
    m_store.reset();
}

std::unique_ptr<ApiClient> apiClientFor(const QString &baseUrl)
{
    return std::make_unique<ApiClient>(baseUrl, storedValue(StorageKeys::token),
                                       storedValue(StorageKeys::deviceCode));
}

QStringList stateTypes(const QSignalSpy &spy)
{
    QStringList types;
    for (const QList<QVariant> &emission : spy)
        types << emission.at(0).toMap().value(QStringLiteral("type")).toString();
    return types;
}

} // namespace test
