#pragma once

namespace bench {

/// Counts every QObject constructed and not yet destroyed from now on, through Qt's object hooks
/// (the ones debugging tools such as GammaRay use). Call before the application object exists.
void countLiveObjects();

/// The QObjects alive now that countLiveObjects() saw being made.
[[nodiscard]] long liveObjects();

} // namespace bench
