/*
 * Builds the ThemeData that the views draw from. theme() does the general work: it colours a copy
 * of the text theme and takes the backgrounds from the scheme it is given. light() passes it the
 * palette defined here, then adds the custom colours that theme() leaves unset. The only state is
 * the text theme from the constructor, which no method changes, so calls may come in any order.
 */
#include "theme/theme.h"

#include <utility>

MaterialTheme::MaterialTheme(TextTheme textTheme)
    : m_textTheme(std::move(textTheme))
{
}

ColorScheme MaterialTheme::lightScheme()
{
    // Values read 0xAARRGGBB: 0xFF516526 is opaque, with red 0x51, green 0x65 and blue 0x26.
    // Without the leading FF a colour would turn fully transparent once converted with
    // QColor::fromRgba(). The entries must follow the order in which ColorScheme declares its
    // fields.
    return {
        .primary = 0xFF516526,
        .onPrimary = 0xFFFFFFFF,
        .primaryContainer = 0xFFD3EC9E,
        .onPrimaryContainer = 0xFF3A4D10,
        .primaryFixed = 0xFFD3EC9E,
        .primaryFixedDim = 0xFFB8CF84,
        .onPrimaryFixed = 0xFF141F00,
        .onPrimaryFixedVariant = 0xFF3A4D10,
        .secondary = 0xFF5A6147,
        .onSecondary = 0xFFFFFFFF,
        .secondaryContainer = 0xFFDEE6C5,
        .onSecondaryContainer = 0xFF424A31,
        .secondaryFixed = 0xFFDEE6C5,
        .secondaryFixedDim = 0xFFC2CAAA,
        .onSecondaryFixed = 0xFF171E09,
        .onSecondaryFixedVariant = 0xFF424A31,
        .tertiary = 0xFF396660,
        .onTertiary = 0xFFFFFFFF,
        .tertiaryContainer = 0xFFBCECE4,
        .onTertiaryContainer = 0xFF204E48,
        .tertiaryFixed = 0xFFBCECE4,
        .tertiaryFixedDim = 0xFFA0D0C8,
        .onTertiaryFixed = 0xFF00201D,
        .onTertiaryFixedVariant = 0xFF204E48,
        .error = 0xFFBA1A1A,
        .onError = 0xFFFFFFFF,
        .errorContainer = 0xFFFFDAD6,
        .onErrorContainer = 0xFF93000A,
        .surface = 0xFFFAFAEE,
        .onSurface = 0xFF1A1C15,
        .surfaceDim = 0xFFDADBCF,
        .surfaceBright = 0xFFFAFAEE,
        .surfaceContainerLowest = 0xFFFFFFFF,
        .surfaceContainerLow = 0xFFF4F4E8,
        .surfaceContainer = 0xFFEEEFE3,
        .surfaceContainerHigh = 0xFFE9E9DD,
        .surfaceContainerHighest = 0xFFE3E3D7,
        .onSurfaceVariant = 0xFF45483C,
        .outline = 0xFF76786B,
        .outlineVariant = 0xFFC6C8B9,
        .shadow = 0xFF000000,
        .scrim = 0xFF000000,
        .inverseSurface = 0xFF2F3129,
        .inversePrimary = 0xFFB8CF84,
        .surfaceTint = 0xFF516526,
        // The palette leaves these four open; like Material, they fall back to surface and on-surface.
        .inverseOnSurface = 0xFFFAFAEE,
        .surfaceVariant = 0xFFFAFAEE,
        .background = 0xFFFAFAEE,
        .onBackground = 0xFF1A1C15,
    };
}

CustomColors MaterialTheme::lightCustomColors()
{
    // QColor stores 16 bits per channel, so 0.12 survives almost exactly; the nearest eight-bit
    // alpha, 31 of 255, would be 0.1216.
    return {
        .success = QColor::fromRgba(0xFF4CAF50),
        .hint = QColor::fromRgba(0xFF9E9E9E),
        // As fractions, so that they blend exactly as the same colours written in QML.
        .translucentSurfaceLow = QColor::fromRgbF(1, 1, 1, 0.12f),
        .translucentSurface = QColor::fromRgbF(1, 1, 1, 0.24f),
        .translucentSurfaceHigh = QColor::fromRgbF(1, 1, 1, 0.3f),
        .pendingContainer = QColor::fromRgba(0xFFFFECB3),
        .onPendingContainer = QColor::fromRgba(0xFFFF6F00),
        .approvedContainer = QColor::fromRgba(0xFFC8E6C9),
        .onApprovedContainer = QColor::fromRgba(0xFF1B5E20),
        .rejectedContainer = QColor::fromRgba(0xFFFFCDD2),
        .onRejectedContainer = QColor::fromRgba(0xFFB71C1C),
        .toastOutline = QColor::fromRgba(0xFFE0E0E0),
        .onToast = QColor::fromRgba(0xFF000000),
        .onToastVariant = QColor::fromRgba(0xFF757575),
        .toastSuccess = QColor::fromRgba(0xFF32BC32),
        .toastError = QColor::fromRgba(0xFFFF3A30),
    };
}

ThemeData MaterialTheme::light() const
{
    ThemeData data = theme(lightScheme());
    // Must come after theme(), whose result holds only invalid colours here.
    data.customColors = lightCustomColors();
    return data;
}

ThemeData MaterialTheme::theme(const ColorScheme &colorScheme) const
{
    // A copy, so that the stored text theme can serve another scheme later.
    TextTheme textTheme = m_textTheme;
    for (const auto style : allTextStyles)
        (textTheme.*style).color = colorScheme.onSurface;
    // QMargins takes left, top, right, bottom: 30 at the sides, 20 above and below.
    return {
        .colorScheme = colorScheme,
        .customColors = {},
        .textTheme = textTheme,
        .screenBackground = colorScheme.background,
        .canvas = colorScheme.surface,
        .elevatedButtonPadding = QMargins(30, 20, 30, 20),
        .textFieldRadius = 20,
    };
}
