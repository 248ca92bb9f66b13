#pragma once

#include "graphics/graphics_probe_answer.h"

#include <QString>

#include <optional>

/// The probe's last answer, kept in a file with the graphics driver it was for: a start on the same
/// driver takes it instead of probing again, and a changed driver is probed anew.
namespace graphicsProbeMemory {

/// The answer kept in `file` for `driver`; nothing when the file holds none, holds another driver's or
/// cannot be read (a damaged one is logged and probed anew).
[[nodiscard]] std::optional<GraphicsProbeAnswer> recall(const QString &file, const QString &driver);
/// Keeps `answer` for `driver` in `file`, in place of any earlier one; false (logged) when it cannot be
/// written.
bool remember(const QString &file, const QString &driver, const GraphicsProbeAnswer &answer);

} // namespace graphicsProbeMemory
