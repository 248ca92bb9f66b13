#pragma once

#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class QTcpServer;

namespace httplib {
class Server;
}

namespace test {

/// A real HTTP server on 127.0.0.1 (a free port) in its own thread, with scripted answers and a
/// record of every request it received.
class FakeServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
        /// How long the server waits before it answers.
        std::chrono::milliseconds delay{0};
    };

    struct Request {
        std::string method;
        std::string path;
        std::multimap<std::string, std::string> headers; ///< names in lower case
        std::string body;

        /// The value of a header, or "<absent>".
        [[nodiscard]] std::string header(const std::string &name) const;
    };

    FakeServer();
    ~FakeServer();
    FakeServer(const FakeServer &) = delete;
    FakeServer &operator=(const FakeServer &) = delete;

    /// "http://127.0.0.1:<port>"
    [[nodiscard]] QString baseUrl() const;

    /// Answers every later `method path` request with `answer` (unscripted requests get 599).
    void answer(const std::string &method, const std::string &path, Answer answer);

    [[nodiscard]] std::vector<Request> requests() const;

    /// A base URL on 127.0.0.1 where nothing listens: connections are refused.
    [[nodiscard]] static QString refusingBaseUrl();

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Answer> m_answers;
    std::vector<Request> m_requests;
};

/// From now on answers every connection that `server` has held back, and every later one, with a
/// failure (500, body null): for tests that keep a request under way until they let it end.
void answerHeldRequests(QTcpServer &server);

} // namespace test
