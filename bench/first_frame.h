#pragma once

class QQuickWindow;

namespace bench {

/// Prints "first-frame <ns>" on standard output once, when `window` has swapped its first frame: the
/// reading of the monotonic clock (CLOCK_MONOTONIC, the clock the driver read before starting this
/// process), taken on the render thread right after the swap.
void reportFirstFrame(QQuickWindow &window);

/// The monotonic clock now, in nanoseconds.
[[nodiscard]] long long monotonicNanoseconds();

} // namespace bench
