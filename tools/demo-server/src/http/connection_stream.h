#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstddef>

namespace demo {

/// How long and how much one request may take to arrive.
struct RequestLimits {
    /// From the moment a worker takes the connection up to the blank line that ends the headers.
    std::chrono::milliseconds head_time{5000};
    /// From the end of the headers for the whole body.
    std::chrono::milliseconds body_time{10000};
    /// Request line and headers together.
    std::size_t max_head_bytes = 32 * 1024;
    /// For each write of the answer.
    std::chrono::milliseconds write_time{5000};
};

/// One accepted connection as httplib reads and writes it, for one request. Reads fail once the request's
/// deadline has passed or its head grows too long, so a client that trickles its request in cannot hold
/// a worker for longer than the limits allow.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(socket_t socket, const RequestLimits &limits);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    socket_t socket() const override { return m_socket; }

private:
    using Clock = std::chrono::steady_clock;

    /// Waits for more bytes until the deadline; false on time-out, end of stream or error.
    bool fill();
    /// Follows the head byte by byte: the body's deadline starts where the head ends.
    void pass_head(const char *bytes, std::size_t size);

    socket_t m_socket;
    RequestLimits m_limits;
    Clock::time_point m_deadline;
    bool m_in_head = true;
    std::size_t m_head_bytes = 0;
    unsigned m_line_end_match = 0; // how much of "\r\n\r\n" the last head bytes matched
    std::array<char, 4096> m_buffer{};
    std::size_t m_buffered = 0;
    std::size_t m_offset = 0;
};

} // namespace demo
