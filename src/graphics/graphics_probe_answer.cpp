#include "graphics/graphics_probe_answer.h"

bool isSoftwareRasteriser(const QString &renderer)
{
    for (const char *name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "GDI Generic",
                             "Microsoft Basic Render Driver"}) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool GraphicsProbeAnswer::software() const
{
    return outcome != Outcome::Renderer || isSoftwareRasteriser(renderer);
}

QString GraphicsProbeAnswer::description() const
{
    switch (outcome) {
    case Outcome::Renderer:
        return QStringLiteral("the graphics probe found %1 in %2 ms").arg(renderer).arg(took.count());
    case Outcome::NoOpenGL:
        return QStringLiteral("the graphics probe found no OpenGL in %1 ms").arg(took.count());
    case Outcome::NoAnswer:
        break;
    }
    return QStringLiteral("the graphics probe gave no answer within %1 ms").arg(took.count());
}
