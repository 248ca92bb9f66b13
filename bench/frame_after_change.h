#pragma once

#include <QObject>

#include <functional>

class QQuickWindow;

namespace bench {

/// Calls `shown` on the GUI thread with the monotonic time (ns) at which `window` swapped the
/// first frame synchronised after this call: the first frame that can show a change made before
/// it. A frame already being rendered from the older state does not count.
void onFrameAfterChange(QQuickWindow &window, std::function<void(long long)> shown);

} // namespace bench
