#include "graphics/graphics_machine.h"

#include <QStandardPaths>

GraphicsMachine GraphicsMachine::system()
{
    return {.environment = QProcessEnvironment::systemEnvironment(),
            .deviceFolder = QStringLiteral("/dev"),
            .driverFolder = QStringLiteral("/sys/class/drm"),
            .probeMemory = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                           QStringLiteral("/graphics-probe.json")};
}
