#include "http/http_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace demo {
namespace {

// A slow client holds a worker until its deadline; the slow PIN hash is bounded on its own (auth/pin.cpp).
constexpr std::size_t worker_count = 64;

} // namespace

HttpServer::HttpServer(const RequestLimits &limits)
    : m_limits(limits)
{
    new_task_queue = [] { return new httplib::ThreadPool(worker_count); };
    // The only hook that sees the listening socket, called before httplib binds it.
    set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        m_listener = sock;
    });
}

int HttpServer::bind_loopback(int port)
{
    const std::string host = "127.0.0.1";
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound <= 0)
        return -1;
    // httplib listens with a queue of 5. Connections beyond it that arrive together lose their SYN
    // (a second's wait) or get a SYN cookie; the kernel resets a cookie connection once the ACK that
    // would have created it was dropped. Listening again on the socket only lengthens the queue.
    if (::listen(m_listener, SOMAXCONN) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot lengthen the listen queue");
    return bound;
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
