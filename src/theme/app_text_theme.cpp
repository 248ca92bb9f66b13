/*
 * Sets the whole base in each of two families, then overwrites the body and label styles of one
 * copy with the other's.
 */
#include "theme/app_text_theme.h"

TextTheme createTextTheme(const TextTheme &base)
{
    const TextTheme body = withFontFamily(base, QStringLiteral("Roboto"));
    TextTheme theme = withFontFamily(base, QStringLiteral("ABeeZee"));
    theme.bodyLarge = body.bodyLarge;
    theme.bodyMedium = body.bodyMedium;
    theme.bodySmall = body.bodySmall;
    theme.labelLarge = body.labelLarge;
    theme.labelMedium = body.labelMedium;
    theme.labelSmall = body.labelSmall;
    return theme;
}
