#include "graphics/graphics_probe_memory.h"
#include "graphics/renderer_choice.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

namespace {

RendererChoice software(QString reason)
{
    return RendererChoice::decided(RendererChoice::Renderer::Software, std::move(reason));
}

// Mesa's reading of a boolean variable: 1, true or yes.
bool mesaSaysYes(const QString &value)
{
    for (const char *yes : {"1", "true", "yes"}) {
        if (value.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// What a probe's answer holds for: the display it drew on, the kernel and each render node's driver,
// and the installed libraries (the dynamic linker's cache is rewritten whenever a library, Mesa's among
// them, is installed or upgraded).
QString driverOf(const GraphicsMachine &machine, const QStringList &renderNodes)
{
    QStringList parts;
    for (const char *name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"})
        parts << QStringLiteral("%1=%2").arg(QLatin1String(name),
                                             machine.environment.value(QLatin1String(name)));
    parts << QStringLiteral("kernel %1").arg(QSysInfo::kernelVersion());
    for (const QString &node : renderNodes) {
        const QFileInfo driver(QStringLiteral("%1/%2/device/driver").arg(machine.driverFolder, node));
        parts << QStringLiteral("%1 %2").arg(node, QFileInfo(driver.symLinkTarget()).fileName());
    }
    parts << QStringLiteral("libraries %1")
                 .arg(QFileInfo(QStringLiteral("/etc/ld.so.cache")).lastModified().toMSecsSinceEpoch());
    return parts.join(QStringLiteral("; "));
}

} // namespace

RendererChoice autoRenderer(const GraphicsMachine &machine)
{
    // Mesa's own switches to its software rasterisers.
    if (const QString forced = machine.environment.value(QStringLiteral("LIBGL_ALWAYS_SOFTWARE"));
        mesaSaysYes(forced))
        return software(
            QStringLiteral("LIBGL_ALWAYS_SOFTWARE=%1 makes OpenGL draw on the processor").arg(forced));
    if (const QString driver = machine.environment.value(QStringLiteral("GALLIUM_DRIVER"));
        driver == QLatin1String("llvmpipe") || driver == QLatin1String("softpipe"))
        return software(QStringLiteral("GALLIUM_DRIVER=%1 makes OpenGL draw on the processor").arg(driver));
    // Every graphics processor the kernel drives has a render node; NVIDIA's own driver may have only
    // its device nodes.
    const QString dri = machine.deviceFolder + QStringLiteral("/dri");
    const QStringList renderNodes =
        QDir(dri).entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files, QDir::Name);
    if (renderNodes.isEmpty() && !QFileInfo::exists(machine.deviceFolder + QStringLiteral("/nvidiactl")))
        return software(QStringLiteral("no graphics processor: %1 has no render node").arg(dri));
    // A render node does not say what draws: a virtual machine's, or a display such as Xvfb or a remote
    // one, still draws on the processor. Only OpenGL itself can tell.
    const QString driver = driverOf(machine, renderNodes);
    if (const std::optional<GraphicsProbeAnswer> answer =
            graphicsProbeMemory::recall(machine.probeMemory, driver))
        return RendererChoice::probed(*answer, QStringLiteral("remembered for this driver"));
    return {.renderer = RendererChoice::Renderer::Software,
            .reason = QStringLiteral("this graphics driver is not probed yet: the software renderer until "
                                     "the probe answers"),
            .took = {},
            .unprobedDriver = driver};
}
