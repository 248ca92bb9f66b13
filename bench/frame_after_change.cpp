#include "frame_after_change.h"

#include "first_frame.h"

#include <QMetaObject>
#include <QQuickWindow>

#include <atomic>
#include <memory>

namespace bench {

void onFrameAfterChange(QQuickWindow &window, std::function<void(long long)> shown)
{
    struct Watch {
        std::atomic_bool synced{false};
        std::atomic_bool done{false};
        QMetaObject::Connection sync;
        QMetaObject::Connection swap;
    };
    auto watch = std::make_shared<Watch>();
    // Both on the render thread: the GUI thread is blocked while the scene synchronises, so a sync
    // that starts after this call carries the change.
    watch->sync = QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window, [watch] { watch->synced = true; },
        Qt::DirectConnection);
    watch->swap = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [watch, w = &window, shown = std::move(shown)] {
            if (!watch->synced || watch->done.exchange(true))
                return;
            const long long at = monotonicNanoseconds();
            QMetaObject::invokeMethod(w, [watch, shown, at] {
                QObject::disconnect(watch->sync);
                QObject::disconnect(watch->swap);
                shown(at);
            });
        },
        Qt::DirectConnection);
    window.update();
}

} // namespace bench
