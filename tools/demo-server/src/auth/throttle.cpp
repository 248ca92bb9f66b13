/*
 * Limits repeated attempts through one mutex-guarded table of failure counts by key digest.
 * Callers ask attempt() first, which counts the attempt as a failure in advance, then report the
 * outcome with failed() or succeeded(). The private helpers take no lock themselves and rely on
 * the public methods holding it.
 */
#include "auth/throttle.h"

#include "auth/secret.h"

#include <algorithm>

namespace demo {
namespace {

using std::chrono::seconds;

constexpr int free_failures = 5;
constexpr seconds longest_wait_allowed{15 * 60};
constexpr std::chrono::hours forget_after{1};
// Keys are client-chosen: past this many at once, keys not seen yet must wait rather than grow the table.
constexpr std::size_t max_keys = 10'000;

seconds rounded_up(Throttle::Clock::duration duration)
{
    // Rounding up keeps a wait that is still running from being reported as zero: 200 ms becomes 1
    // s.
    return std::chrono::ceil<seconds>(duration);
}

} // namespace

Throttle::Throttle(seconds first_wait)
    : m_first_wait(first_wait)
{
}

std::optional<seconds> Throttle::longest_wait(const std::vector<std::string> &keys, Clock::time_point now)
{
    std::optional<seconds> longest;
    for (const std::string &key : keys) {
        const auto found = m_failures.find(hash_hex(key));
        if (found != m_failures.end() && found->second.free_at > now)
            longest = std::max(longest.value_or(seconds(0)), rounded_up(found->second.free_at - now));
    }
    return longest;
}

void Throttle::start_wait(Failures &failures, Clock::time_point now) const
{
    if (failures.count < free_failures)
        return;
    // With a first wait of 30 s, the 5th failure gives 30 s, the 6th 60 s, and the 10th 960 s,
    // which is cut to 900 s. The limit of 16 keeps the shift within an int however high the count
    // climbs.
    const int doublings = std::min(failures.count - free_failures, 16);
    failures.free_at = now + std::min(m_first_wait * (1 << doublings), longest_wait_allowed);
}

void Throttle::forget_old(Clock::time_point now)
{
    // Both conditions must hold: an entry whose wait is still running is kept whatever its age.
    std::erase_if(m_failures, [now](const auto &entry) {
        return entry.second.free_at <= now && now - entry.second.last > forget_after;
    });
}

std::optional<seconds> Throttle::attempt(const std::vector<std::string> &keys)
{
    const std::lock_guard guard(m_mutex);
    const auto now = Clock::now();
    if (const auto wait = longest_wait(keys, now))
        return wait;
    // This loop runs to its end before any key is counted, so a refusal for lack of room leaves
    // every count as it was.
    for (const std::string &key : keys) {
        const std::string digest = hash_hex(key);
        if (!m_failures.contains(digest) && m_failures.size() >= max_keys) {
            forget_old(now);
            if (m_failures.size() >= max_keys)
                return m_first_wait;
        }
    }
    for (const std::string &key : keys) {
        Failures &failures = m_failures[hash_hex(key)];
        failures.count += 1;
        failures.last = now;
        // Parallel attempts wait while this one is checked; failed() starts the wait again after it.
        start_wait(failures, now);
    }
    return std::nullopt;
}

std::optional<seconds> Throttle::failed(const std::vector<std::string> &keys)
{
    const std::lock_guard guard(m_mutex);
    const auto now = Clock::now();
    // The count is not raised again, since attempt() has already done so; only the wait restarts.
    // A key that a parallel success has erased is skipped.
    for (const std::string &key : keys)
        if (const auto found = m_failures.find(hash_hex(key)); found != m_failures.end())
            start_wait(found->second, now);
    return longest_wait(keys, now);
}

void Throttle::succeeded(const std::vector<std::string> &keys)
{
    const std::lock_guard guard(m_mutex);
    for (const std::string &key : keys)
        m_failures.erase(hash_hex(key));
}

} // namespace demo
