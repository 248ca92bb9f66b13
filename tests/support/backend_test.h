#pragma once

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

protected slots:
    void init();
    void cleanup();
};

/// The `type` of every state a controller emitted, in order.
[[nodiscard]] QStringList stateTypes(const QSignalSpy &spy);

} // namespace test
