#pragma once

#include <QString>

#include <chrono>

/// What the graphics probe found: the OpenGL renderer that Qt Quick's default renderer would draw
/// through, no OpenGL at all, or nothing within its time.
struct GraphicsProbeAnswer {
    enum class Outcome { Renderer, NoOpenGL, NoAnswer };

    Outcome outcome = Outcome::NoAnswer;
    /// OpenGL's own name of its renderer (GL_RENDERER), for Outcome::Renderer.
    QString renderer;
    /// From starting the probe to its answer.
    std::chrono::milliseconds took{};

    /// Whether Qt Quick's default renderer would run on the processor, or not run: then the software
    /// renderer draws, which redraws only what changed.
    [[nodiscard]] bool software() const;
    /// What was found, as a phrase: "the graphics probe found llvmpipe (LLVM 15.0.6, 256 bits) in 43 ms".
    [[nodiscard]] QString description() const;
};

/// Whether `renderer`, OpenGL's name of its renderer, is a rasteriser running on the processor: Mesa's
/// llvmpipe, softpipe and swrast, and Windows' own GDI and WARP ("Microsoft Basic Render Driver").
[[nodiscard]] bool isSoftwareRasteriser(const QString &renderer);
