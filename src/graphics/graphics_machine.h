#pragma once

#include <QProcessEnvironment>
#include <QString>

/// What auto looks at to tell whether Qt Quick's default renderer would draw on the processor: the
/// environment, the graphics devices and the probe's remembered answer. The system's own (system()), or
/// a test's.
struct GraphicsMachine {
    QProcessEnvironment environment;
    /// Where the device nodes are (/dev): a graphics processor has a render node in its dri folder.
    QString deviceFolder;
    /// Where the kernel names each render node's driver (/sys/class/drm).
    QString driverFolder;
    /// The file that keeps the probe's last answer (GraphicsProbeMemory).
    QString probeMemory;

    [[nodiscard]] static GraphicsMachine system();
};
