#include "support/fake_server.h"

#include <httplib.h>

#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace test {
namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::string FakeServer::Request::header(const std::string &name) const
{
    const auto found = headers.find(lowerCase(name));
    return found == headers.end() ? "<absent>" : found->second;
}

FakeServer::FakeServer()
    : m_server(std::make_unique<httplib::Server>())
{
    // One request per connection: stopping the server then never waits for an idle connection.
    m_server->set_keep_alive_max_count(1);
    const auto handler = [this](const httplib::Request &request, httplib::Response &response) {
        std::unique_lock lock(m_mutex);
        std::multimap<std::string, std::string> headers;
        for (const auto &[name, value] : request.headers)
            headers.emplace(lowerCase(name), value);
        m_requests.push_back({request.method, request.path, std::move(headers), request.body});
        const auto scripted = m_answers.find({request.method, request.path});
        if (scripted == m_answers.end()) {
            response.status = 599;
            response.set_content("{\"message\":\"unscripted request\"}", "application/json");
            return;
        }
        const Answer answer = scripted->second;
        lock.unlock();
        std::this_thread::sleep_for(answer.delay);
        response.status = answer.status;
        response.set_content(answer.body, answer.contentType);
    };
    m_server->Get(".*", handler);
    m_server->Post(".*", handler);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("the fake server could not bind to 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // stop() is ignored until the accept loop runs.
    while (!m_server->is_running())
        std::this_thread::yield();
}

FakeServer::~FakeServer()
{
    m_server->stop();
    m_thread.join();
}

QString FakeServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FakeServer::answer(const std::string &method, const std::string &path, Answer answer)
{
    const std::lock_guard lock(m_mutex);
    m_answers[{method, path}] = std::move(answer);
}

std::vector<FakeServer::Request> FakeServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

QString FakeServer::refusingBaseUrl()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        throw std::runtime_error("no free port on 127.0.0.1");
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

void answerHeldRequests(QTcpServer &server)
{
    const auto answerPending = [&server] {
        while (QTcpSocket *connection = server.nextPendingConnection()) {
            connection->write("HTTP/1.1 500 Internal Server Error\r\nContent-Type: application/json\r\n"
                              "Content-Length: 4\r\nConnection: close\r\n\r\nnull");
            connection->disconnectFromHost();
        }
    };
    QObject::connect(&server, &QTcpServer::newConnection, &server, answerPending);
    answerPending();
}

} // namespace test
