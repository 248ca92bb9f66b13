#pragma once

#include <QRgb>
#include <QString>

#include <array>
#include <optional>

/// How one kind of text looks. Sizes are logical pixels.
struct TextStyle {
    QString fontFamily; ///< empty: the toolkit's default family
    int pixelSize = 0;
    int weight = 400;          ///< 100 (thin) to 900 (black), as QFont::Weight
    int lineHeight = 0;        ///< distance between the baselines of consecutive lines
    double letterSpacing = 0;  ///< added between letters; may be negative
    std::optional<QRgb> color; ///< unset until a theme colours the text
};

/// The fifteen styles of the Material 3 type scale.
struct TextTheme {
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;
};

/// Every style of a TextTheme, for changes that apply to all of them.
inline constexpr std::array<TextStyle TextTheme::*, 15> allTextStyles{
    &TextTheme::displayLarge,  &TextTheme::displayMedium,  &TextTheme::displaySmall,
    &TextTheme::headlineLarge, &TextTheme::headlineMedium, &TextTheme::headlineSmall,
    &TextTheme::titleLarge,    &TextTheme::titleMedium,    &TextTheme::titleSmall,
    &TextTheme::bodyLarge,     &TextTheme::bodyMedium,     &TextTheme::bodySmall,
    &TextTheme::labelLarge,    &TextTheme::labelMedium,    &TextTheme::labelSmall,
};
