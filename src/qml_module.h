#pragma once

class QQmlEngine;

/// Makes the QML module "Pellum" of this static library importable in `engine`.
void useQmlModule(QQmlEngine &engine);
