#pragma once

#include "net/api_client.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QObject>
#include <QSignalSpy>
#include <QStringList>

#include <memory>

namespace test {

/// A test object whose every test function gets an empty secure store and a fresh fake server on
/// 127.0.0.1.
class BackendTest : public QObject {
    Q_OBJECT

protected:
    /// Stores a device code, as on a terminal that has shown it for registration.
    static void storeDeviceCode(const QString &code = QStringLiteral("dev-1"));

    std::unique_ptr<TempStore> m_store;
    std::unique_ptr<FakeServer> m_server;
    /// Sends to m_server.
    std::unique_ptr<ApiClient> m_api;

protected slots:
    void init();
    void cleanup();
};

/// An API client for `baseUrl` that reads the token and device code from the per-user store.
[[nodiscard]] std::unique_ptr<ApiClient> apiClientFor(const QString &baseUrl);

/// The name of every status a controller announced on `spy` (its statusChanged), in order.
[[nodiscard]] QStringList statusNames(const QSignalSpy &spy);

} // namespace test
