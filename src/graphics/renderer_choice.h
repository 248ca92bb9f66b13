#pragma once

#include "graphics/graphics_machine.h"
#include "graphics/graphics_probe_answer.h"
#include "graphics/renderer_setting.h"

#include <QString>

#include <chrono>
#include <optional>

/// The renderer Qt Quick draws with, and why.
struct RendererChoice {
    enum class Renderer { Default, Software };

    Renderer renderer = Renderer::Default;
    /// Why, as a phrase: the setting, or what auto found on the machine.
    QString reason;
    /// How long the choice took: reading the machine's signals, or a remembered probe's answer.
    std::chrono::nanoseconds took{};
    /// The graphics driver that nothing tells about and no probe has answered for yet: the probe is to
    /// run for it in the background (GraphicsProbe), for the next start.
    std::optional<QString> unprobedDriver;

    /// `renderer`, for `reason`, found without a probe still to run.
    [[nodiscard]] static RendererChoice decided(Renderer renderer, QString reason);
    /// What the probe's `answer` makes auto choose, with `kept` saying where the answer is kept.
    [[nodiscard]] static RendererChoice probed(const GraphicsProbeAnswer &answer, const QString &kept);

    /// The setting's choice; for auto, what the environment asks for, or else what the machine has
    /// (autoRenderer()).
    [[nodiscard]] static RendererChoice choose(RendererSetting setting, const GraphicsMachine &machine);

    /// "software", or "gpu" for Qt Quick's default renderer, as the setting names them.
    [[nodiscard]] QString rendererName() const;
    /// Tells Qt Quick; before the first window, which is when it picks its renderer.
    void apply() const;
};

/// What auto chooses on this platform when neither the setting nor the environment decides: the
/// software renderer where Qt Quick's default one would run on the processor.
[[nodiscard]] RendererChoice autoRenderer(const GraphicsMachine &machine);
