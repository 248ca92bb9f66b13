/*
 * Sets up what backend tests share: a store, then a server, then a client that takes its address
 * from that server and its credentials from that store. It also turns recorded status signals into
 * names that a test can compare.
 */
#include "support/backend_test.h"

#include "store/storage_repository.h"
#include "support/await_task.h"

#include <QMetaEnum>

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
    // The reverse of init: the client goes before the server it sends to.
    m_api.reset();
    m_server.reset();
    m_store.reset();
}

std::unique_ptr<ApiClient> apiClientFor(const QString &baseUrl)
{
    return std::make_unique<ApiClient>(baseUrl, storedValue(StorageKeys::token),
                                       storedValue(StorageKeys::deviceCode));
}

QStringList statusNames(const QSignalSpy &spy)
{
    QStringList names;
    for (const QList<QVariant> &emission : spy) {
        const QVariant &status = emission.at(0);
        // An enum's metatype leads to the class that declares it, so this works for any controller
        // with a registered Status enum.
        const QMetaObject *controller = status.metaType().metaObject();
        const QMetaEnum statuses = controller->enumerator(controller->indexOfEnumerator("Status"));
        names << QString::fromLatin1(statuses.valueToKey(status.toInt()));
    }
    return names;
}

} // namespace test
