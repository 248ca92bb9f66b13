#pragma once

#include "theme/color_scheme.h"
#include "theme/custom_colors.h"
#include "theme/text_theme.h"

#include <QMargins>
#include <QRgb>

/// Everything the views take their look from. Sizes are logical pixels.
struct ThemeData {
    ColorScheme colorScheme;
    CustomColors customColors;
    TextTheme textTheme; ///< every style coloured
    QRgb screenBackground = 0;
    QRgb canvas = 0;
    QMargins elevatedButtonPadding;
    int textFieldRadius = 0; ///< corner radius of the outlined border, in every state
};

/// The application's Material 3 theme around a given text theme. There is only a light variant.
class MaterialTheme {
public:
    explicit MaterialTheme(TextTheme textTheme);

    /// The green-olive light colour scheme.
    [[nodiscard]] static ColorScheme lightScheme();

    /// The light scheme's colours beyond the Material roles.
    [[nodiscard]] static CustomColors lightCustomColors();

    /// The theme made from lightScheme() and lightCustomColors().
    [[nodiscard]] ThemeData light() const;

    /// The theme made from any colour scheme, without custom colours: text in its on-surface colour, screens
    /// and canvas in its background and surface colours, larger elevated buttons, rounded text fields.
    [[nodiscard]] ThemeData theme(const ColorScheme &colorScheme) const;

private:
    TextTheme m_textTheme;
};
