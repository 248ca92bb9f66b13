#include "shutdown.h"

#include <csignal>
#include <pthread.h>
#include <stdexcept>

namespace demo {
namespace {

sigset_t stop_signals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

StopOnSignal::StopOnSignal(httplib::Server &server)
{
    const sigset_t signals = stop_signals();
    if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0)
        throw std::runtime_error("the stop signals could not be blocked");
    m_waiter = std::thread([&server, signals] {
        int received = 0;
        sigwait(&signals, &received);
        server.stop();
    });
}

StopOnSignal::~StopOnSignal()
{
    // The server may have ended on its own; wake the waiter so it can be joined.
    pthread_kill(m_waiter.native_handle(), SIGTERM);
    m_waiter.join();
}

} // namespace demo
