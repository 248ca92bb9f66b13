#pragma once

#include "support/http_request.h"

#include <QString>
#include <QThread>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

class QTcpServer;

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

    using Request = HttpRequest;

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
    class Listener;

    /// Records `request` and returns the answer scripted for it.
    Answer received(Request request);

    QThread m_thread;
    std::unique_ptr<Listener> m_listener; // lives in m_thread
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, Answer> m_answers;
    std::vector<Request> m_requests;
};

/// From now on answers every connection that `server` has held back, and every later one, with a
/// failure (500, body null): for tests that keep a request under way until they let it end.
void answerHeldRequests(QTcpServer &server);

} // namespace test
