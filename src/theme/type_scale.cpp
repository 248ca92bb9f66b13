#include "theme/type_scale.h"

namespace {

TextStyle step(int pixelSize, int weight, int lineHeight, double letterSpacing)
{
    TextStyle style;
    style.pixelSize = pixelSize;
    style.weight = weight;
    style.lineHeight = lineHeight;
    style.letterSpacing = letterSpacing;
    return style;
}

} // namespace

TextTheme materialTypeScale()
{
    // Pixel size, weight, line height, letter spacing.
    return {
        .displayLarge = step(57, 400, 64, -0.25),
        .displayMedium = step(45, 400, 52, 0),
        .displaySmall = step(36, 400, 44, 0),
        .headlineLarge = step(32, 400, 40, 0),
        .headlineMedium = step(28, 400, 36, 0),
        .headlineSmall = step(24, 400, 32, 0),
        .titleLarge = step(22, 400, 28, 0),
        .titleMedium = step(16, 500, 24, 0.15),
        .titleSmall = step(14, 500, 20, 0.1),
        .bodyLarge = step(16, 400, 24, 0.5),
        .bodyMedium = step(14, 400, 20, 0.25),
        .bodySmall = step(12, 400, 16, 0.4),
        .labelLarge = step(14, 500, 20, 0.1),
        .labelMedium = step(12, 500, 16, 0.5),
        .labelSmall = step(11, 500, 16, 0.5),
    };
}
