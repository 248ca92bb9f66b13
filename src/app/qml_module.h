#pragma once

class QQmlEngine;

/// Makes the QML module "Pellum" of this static library importable in `engine`, with the image
/// provider its surfaces' shadows come from.
void useQmlModule(QQmlEngine &engine);

/// Has the picture provider read the login page's logo ahead, for the page's first request of it, and
/// the icon provider make one small icon and drop it: the SVG module and the raster painter load and
/// bind their code on first use. Called while the engine compiles the window, this moves both off the
/// first screen's making.
void warmUpImageProviders(QQmlEngine &engine);
