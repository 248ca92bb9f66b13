#include "app/startup/login_page_fonts.h"

#include "theme/app_text_theme.h"
#include "theme/theme_text_style.h"

namespace {

QFont atSize(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return font;
}

QFont bold(QFont font)
{
    font.setWeight(QFont::Bold);
    return font;
}

} // namespace

QList<QFont> loginPageFonts()
{
    const TextTheme theme = createTextTheme();
    return {
        bold(fontOf(theme.headlineLarge)),    // the title
        fontOf(theme.bodyLarge),              // the clock's date
        fontOf(theme.headlineSmall),          // the clock's time
        atSize(fontOf(theme.bodyLarge), 20),  // the code and the PIN
        atSize(fontOf(theme.labelLarge), 16), // Proceed
        fontOf(theme.bodyMedium),             // the footer's line, the waiting card's
        fontOf(theme.labelLarge),             // Device Info
    };
}
