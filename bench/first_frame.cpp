#include "first_frame.h"

#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <memory>

namespace bench {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

void reportFirstFrame(QQuickWindow &window)
{
    // Direct: the threaded render loop emits from its own thread, right after the swap; a queued
    // call would add the GUI thread's wait to the figure.
    auto reported = std::make_shared<std::atomic_bool>(false);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [reported] {
            if (reported->exchange(true))
                return;
            std::printf("first-frame %lld\n", monotonicNanoseconds());
            std::fflush(stdout);
        },
        Qt::DirectConnection);
}

} // namespace bench
