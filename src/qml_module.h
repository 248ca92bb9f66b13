#pragma once

class QQmlEngine;

/// Makes the QML module "Pellum" of this static library importable in `engine`, with the image
/// provider its surfaces' shadows come from.
void useQmlModule(QQmlEngine &engine);
