#include "http/http_server.h"

#include <sys/socket.h>
#include <unistd.h>

namespace demo {
namespace {

// A slow client holds a worker until its deadline; the slow PIN hash is bounded on its own (auth/pin.cpp).
constexpr std::size_t worker_count = 64;

} // namespace

HttpServer::HttpServer(const RequestLimits &limits)
    : m_limits(limits)
{
    new_task_queue = [] { return new httplib::ThreadPool(worker_count); };
}

bool HttpServer::process_and_close_socket(socket_t sock)
{
    // One request per connection: a body refused before it was read whole must not be taken for the
    // next request, and an idle connection holds no worker.
    ConnectionStream stream(sock, m_limits);
    bool closed_by_client = false;
    const bool answered = process_request(stream, true, closed_by_client, nullptr);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return answered;
}

} // namespace demo
