#include "kiosk/session_end.h"

#include "core/logging.h"

#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The write end of the pipe that carries a signal from its handler to the event loop.
int signalWriteEnd = -1;

void onSignal(int number)
{
    const char byte = char(number);
    // The only async-signal-safe way out of the handler; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(signalWriteEnd, &byte, 1);
}

} // namespace

struct SessionEnd::Watch {
    std::array<int, 2> ends{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;

    ~Watch()
    {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT})
            std::signal(signal, SIG_DFL);
        signalWriteEnd = -1;
        for (const int end : ends) {
            if (end >= 0)
                ::close(end);
        }
    }
};

SessionEnd::SessionEnd(QObject *parent)
    : QObject(parent)
    , m_watch(std::make_unique<Watch>())
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, m_watch->ends.data()) != 0) {
        qCWarning(lcUi) << "The end of the session cannot be watched: no socket pair";
        return;
    }
    signalWriteEnd = m_watch->ends[0];
    m_watch->notifier = std::make_unique<QSocketNotifier>(m_watch->ends[1], QSocketNotifier::Read);
    connect(m_watch->notifier.get(), &QSocketNotifier::activated, this, [this] {
        std::array<char, 16> drained{};
        while (::read(m_watch->ends[1], drained.data(), drained.size()) > 0) {
        }
        emit ending();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(signal, &action, nullptr);
}

SessionEnd::~SessionEnd() = default;
