/*
 * Keeps sign-ins in one mutex-guarded map from a digest of the id to its end time; open() returns
 * the id itself, which is_open() and close() hash again to find the entry.
 */
#include "auth/admin_sessions.h"

#include "auth/secret.h"

namespace demo {

AdminSessions::AdminSessions(std::chrono::seconds lifetime)
    : m_lifetime(lifetime)
{
}

std::string AdminSessions::open()
{
    std::string id = random_hex(32);
    const std::lock_guard lock(m_mutex);
    const auto now = Clock::now();
    std::erase_if(m_ends, [now](const auto &entry) { return entry.second <= now; });
    m_ends[hash_hex(id)] = now + m_lifetime;
    return id;
}

bool AdminSessions::is_open(std::string_view id)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_ends.find(hash_hex(id));
    // Expired entries stay until the next open() sweeps them out, so the end time is checked here
    // too.
    return found != m_ends.end() && found->second > Clock::now();
}

void AdminSessions::close(std::string_view id)
{
    const std::lock_guard lock(m_mutex);
    m_ends.erase(hash_hex(id));
}

} // namespace demo
