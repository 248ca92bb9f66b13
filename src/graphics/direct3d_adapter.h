#pragma once

#include "graphics/renderer_choice.h"

/// What Direct3D 11, Qt Quick's default on Windows, would draw on: the first graphics adapter, as Qt
/// takes it. The software renderer where it is Windows' own rasteriser (WARP, the "Microsoft Basic
/// Render Driver", which a machine without a graphics driver has) or where there is none.
[[nodiscard]] RendererChoice direct3dAdapterChoice();
