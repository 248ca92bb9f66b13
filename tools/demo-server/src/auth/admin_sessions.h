#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace demo {

/// The admin page's signed-in sessions, in memory only: a restart signs everyone out. Each ends after the
/// session lifetime; only a digest of its id is kept.
class AdminSessions {
public:
    explicit AdminSessions(std::chrono::seconds lifetime);

    /// A new session's id, for the cookie.
    std::string open();
    [[nodiscard]] bool is_open(std::string_view id);
    void close(std::string_view id);

    [[nodiscard]] std::chrono::seconds lifetime() const { return m_lifetime; }

private:
    using Clock = std::chrono::steady_clock;

    std::chrono::seconds m_lifetime;
    std::mutex m_mutex;
    std::unordered_map<std::string, Clock::time_point> m_ends; // by digest of the id
};

} // namespace demo
