#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace demo {

/// Counts failed attempts per key (an employee code, a terminal, a client address). After five failures
/// in a row a key must wait before its next attempt: first_wait, doubled with every further failure, up
/// to a quarter of an hour. A success clears the keys; a key's failures are forgotten an hour after its
/// last one.
class Throttle {
public:
    using Clock = std::chrono::steady_clock;

    explicit Throttle(std::chrono::seconds first_wait);

    /// Nothing when the attempt may go ahead, else how long the keys must still wait. An attempt that goes
    /// ahead counts as failed until succeeded() says otherwise, so parallel attempts cannot slip past.
    std::optional<std::chrono::seconds> attempt(const std::vector<std::string> &keys);
    /// Records that the attempt failed: the keys' wait, if any, starts now. Nothing when they may try again
    /// at once, else how long they must wait.
    std::optional<std::chrono::seconds> failed(const std::vector<std::string> &keys);
    void succeeded(const std::vector<std::string> &keys);

private:
    struct Failures {
        int count = 0;
        Clock::time_point last;
        Clock::time_point free_at;
    };

    std::optional<std::chrono::seconds> longest_wait(const std::vector<std::string> &keys,
                                                     Clock::time_point now);
    /// Starts the wait of a key that has used up its free failures.
    void start_wait(Failures &failures, Clock::time_point now) const;
    void forget_old(Clock::time_point now);

    std::chrono::seconds m_first_wait;
    std::mutex m_mutex;
    std::unordered_map<std::string, Failures> m_failures; // by a fixed-size digest of the key
};

} // namespace demo
