#pragma once

#include "support/fake_server.h"

#include <QJsonObject>
#include <QList>
#include <QStringList>

#include <string>

namespace test {

/// The paths of the requests `server` received with `method`, in order.
[[nodiscard]] QStringList pathsOf(const FakeServer &server, const std::string &method);
/// The bodies of the login requests `server` received, in order.
[[nodiscard]] QList<QJsonObject> loginBodies(const FakeServer &server);

} // namespace test
