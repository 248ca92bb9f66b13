#include "graphics/renderer_choice.h"

#include <QElapsedTimer>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// Qt Quick reads these as it makes the first window; a value set there is someone's deliberate choice,
// a developer's or a test's, which auto leaves alone.
std::optional<RendererChoice> environmentChoice(const QProcessEnvironment &environment)
{
    for (const char *name : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
        const QString value = environment.value(QLatin1String(name));
        if (value.isEmpty())
            continue;
        const bool software = qstrcmp(name, "QT_QUICK_BACKEND") == 0 && value == QLatin1String("software");
        return RendererChoice::decided(
            software ? RendererChoice::Renderer::Software : RendererChoice::Renderer::Default,
            QStringLiteral("the environment sets %1=%2").arg(QLatin1String(name), value));
    }
    return std::nullopt;
}

} // namespace

RendererChoice RendererChoice::decided(Renderer renderer, QString reason)
{
    return {.renderer = renderer, .reason = std::move(reason), .took = {}, .unprobedDriver = std::nullopt};
}

RendererChoice RendererChoice::probed(const GraphicsProbeAnswer &answer, const QString &kept)
{
    return decided(answer.software() ? Renderer::Software : Renderer::Default,
                   QStringLiteral("%1, %2").arg(answer.description(), kept));
}

RendererChoice RendererChoice::choose(RendererSetting setting, const GraphicsMachine &machine)
{
    switch (setting) {
    case RendererSetting::Software:
        return decided(Renderer::Software, QStringLiteral("set to software"));
    case RendererSetting::Gpu:
        return decided(Renderer::Default, QStringLiteral("set to gpu"));
    case RendererSetting::Auto:
        break;
    }
    QElapsedTimer clock;
    clock.start();
    RendererChoice choice = [&machine] {
        if (std::optional<RendererChoice> asked = environmentChoice(machine.environment))
            return *asked;
        return autoRenderer(machine);
    }();
    choice.took = std::chrono::nanoseconds(clock.nsecsElapsed());
    return choice;
}

QString RendererChoice::rendererName() const
{
    return rendererSetting::text(renderer == Renderer::Software ? RendererSetting::Software
                                                                : RendererSetting::Gpu);
}

void RendererChoice::apply() const
{
    if (renderer == Renderer::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
