#include "support/received_requests.h"

#include "support/api_paths.h"

#include <QByteArray>
#include <QJsonDocument>

namespace test {

QStringList pathsOf(const FakeServer &server, const std::string &method)
{
    QStringList paths;
    for (const auto &request : server.requests()) {
        if (request.method == method)
            paths << QString::fromStdString(request.path);
    }
    return paths;
}

QList<QJsonObject> loginBodies(const FakeServer &server)
{
    QList<QJsonObject> bodies;
    for (const auto &request : server.requests()) {
        if (request.method == "POST" && request.path == apiPath::login)
            bodies << QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object();
    }
    return bodies;
}

} // namespace test
