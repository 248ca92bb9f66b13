/*
 * Feeds one request from a socket to httplib under time and size limits. Bytes go from the socket
 * into a fixed buffer and from there to the caller; while the head lasts, they are also counted
 * and scanned for its end. Reads share one deadline, set at construction and replaced once when
 * the head ends, so slow progress does not extend it, whereas each write gets a fresh time limit.
 * The object does not close the socket.
 */
#include "http/connection_stream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace demo {
namespace {

/// Waits for the socket to be ready for `events` until `deadline`.
bool wait_for(socket_t socket, short events, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        // Recomputed on each pass, so interrupted or capped waits still end at the deadline.
        // Rounding down makes less than 1 ms count as expired.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd watched{socket, events, 0};
        const int ready = ::poll(&watched, 1, int(std::min<std::int64_t>(left.count(), 60'000)));
        // A hang-up or error counts as ready too, so the next recv or send reports it instead of
        // the wait running out.
        if (ready > 0)
            return (watched.revents & (events | POLLHUP | POLLERR)) != 0;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

void numeric_address(const sockaddr_storage &address, socklen_t length, std::string &ip, int &port)
{
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    // On failure ip and port keep the values the caller gave them.
    if (getnameinfo(reinterpret_cast<const sockaddr *>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host;
    port = std::atoi(service);
}

} // namespace

ConnectionStream::ConnectionStream(socket_t socket, const RequestLimits &limits)
    : m_socket(socket)
    , m_limits(limits)
    , m_deadline(Clock::now() + limits.head_time)
{
}

bool ConnectionStream::is_readable() const
{
    // Buffered bytes are checked first, because the socket may stay silent once the rest of the
    // request is already in the buffer.
    return m_offset < m_buffered || wait_for(m_socket, POLLIN, m_deadline);
}

bool ConnectionStream::is_writable() const
{
    return wait_for(m_socket, POLLOUT, Clock::now() + m_limits.write_time);
}

bool ConnectionStream::fill()
{
    if (!wait_for(m_socket, POLLIN, m_deadline))
        return false;
    const ssize_t received = ::recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
    if (received <= 0)
        return false;
    // read calls fill only when the buffer is used up, so starting again at offset 0 loses
    // nothing.
    m_buffered = std::size_t(received);
    m_offset = 0;
    return true;
}

void ConnectionStream::pass_head(const char *bytes, std::size_t size)
{
    static constexpr char end_of_head[] = "\r\n\r\n";
    for (std::size_t i = 0; i < size && m_in_head; ++i) {
        ++m_head_bytes;
        // For \r\n\r\n the match goes 1, 2, 3, 4. A mismatching \r may itself open the sequence,
        // so \r\r\n\r\n goes 1, 1, 2, 3, 4; other mismatches reset it to 0. The count is a member
        // because the sequence may be split between reads.
        if (bytes[i] == end_of_head[m_line_end_match])
            ++m_line_end_match;
        else
            m_line_end_match = bytes[i] == '\r' ? 1 : 0;
        if (m_line_end_match == 4) {
            m_in_head = false;
            m_deadline = Clock::now() + m_limits.body_time;
        }
    }
}

ssize_t ConnectionStream::read(char *ptr, size_t size)
{
    // A head that ends exactly at the limit has already cleared m_in_head and is not refused here.
    if (m_in_head && m_head_bytes >= m_limits.max_head_bytes)
        return -1;
    if (m_offset == m_buffered && !fill())
        return -1;
    std::size_t count = std::min(size, m_buffered - m_offset);
    // Keeps the head count from passing the limit: after 32700 of 32768 bytes, at most 68 more are
    // handed out.
    if (m_in_head)
        count = std::min(count, m_limits.max_head_bytes - m_head_bytes);
    std::memcpy(ptr, m_buffer.data() + m_offset, count);
    if (m_in_head)
        pass_head(ptr, count);
    m_offset += count;
    return ssize_t(count);
}

ssize_t ConnectionStream::write(const char *ptr, size_t size)
{
    if (!is_writable())
        return -1;
    // MSG_NOSIGNAL turns writing to a closed connection into an error result instead of a SIGPIPE,
    // which by default ends the process. Fewer than size bytes may go out; the result says how
    // many.
    return ::send(m_socket, ptr, size, MSG_NOSIGNAL);
}

void ConnectionStream::get_remote_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        numeric_address(address, length, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(m_socket, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        numeric_address(address, length, ip, port);
}

} // namespace demo
