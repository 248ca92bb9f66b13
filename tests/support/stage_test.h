#pragma once

#include "app/app.h"
#include "support/fake_server.h"
#include "support/temp_store.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

namespace test {

/// A test object whose stages (support/stage.h) all go on the engine of one real application, made
/// in initTestCase and kept for the whole run, over a store of the whole run and pointed at a fake
/// server on 127.0.0.1. Tests that need a particular store make their own over it.
class StageTest : public QObject {
    Q_OBJECT

protected:
    [[nodiscard]] App &app() { return *m_app; }
    /// The application's engine, with its QML module and image providers.
    [[nodiscard]] QQmlEngine &engine() { return m_app->engine(); }

    TempStore m_store;
    FakeServer m_server;

protected slots:
    void initTestCase();

private:
    std::unique_ptr<App> m_app;
};

} // namespace test
