#pragma once

class QQmlEngine;

/// Makes the QML module "Pellum" of this static library importable in `engine`, with the image
/// provider its surfaces' shadows come from.
void useQmlModule(QQmlEngine &engine);

/// Has the module's picture and icon providers each make one small image, and drops it. Their readers
/// and the painter they draw with (PNG, SVG, the raster engine) load and bind their code on first use:
/// called while the engine compiles the window, this moves that first use off the first screen's making.
void warmUpImageProviders(QQmlEngine &engine);
