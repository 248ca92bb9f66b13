#pragma once

#include <httplib.h>

#include <thread>

namespace demo {

/// Stops the server on SIGINT or SIGTERM, from a thread of its own, so the database closes cleanly.
/// Construct it before the server starts its worker threads: they inherit the blocked signals.
class StopOnSignal {
public:
    explicit StopOnSignal(httplib::Server &server);
    ~StopOnSignal();
    StopOnSignal(const StopOnSignal &) = delete;
    StopOnSignal &operator=(const StopOnSignal &) = delete;

private:
    std::thread m_waiter;
};

} // namespace demo
