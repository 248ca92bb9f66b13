/*
 * Builds the light theme once and wraps the text styles that QML uses in objects of their own. The
 * display-medium and label-medium styles get no object, so QML cannot reach them.
 */
#include "theme/theme_singleton.h"

#include "theme/app_text_theme.h"

// The theme is complete before the first style object reads it, because m_theme is declared first.
// Passing this as parent ties each object's lifetime to the singleton.
ThemeSingleton::ThemeSingleton(QObject *parent)
    : QObject(parent)
    , m_theme(MaterialTheme(createTextTheme()).light())
    , m_displayLarge(new ThemeTextStyle(m_theme.textTheme.displayLarge, this))
    , m_displaySmall(new ThemeTextStyle(m_theme.textTheme.displaySmall, this))
    , m_headlineLarge(new ThemeTextStyle(m_theme.textTheme.headlineLarge, this))
    , m_headlineMedium(new ThemeTextStyle(m_theme.textTheme.headlineMedium, this))
    , m_headlineSmall(new ThemeTextStyle(m_theme.textTheme.headlineSmall, this))
    , m_titleLarge(new ThemeTextStyle(m_theme.textTheme.titleLarge, this))
    , m_titleMedium(new ThemeTextStyle(m_theme.textTheme.titleMedium, this))
    , m_titleSmall(new ThemeTextStyle(m_theme.textTheme.titleSmall, this))
    , m_bodyLarge(new ThemeTextStyle(m_theme.textTheme.bodyLarge, this))
    , m_bodyMedium(new ThemeTextStyle(m_theme.textTheme.bodyMedium, this))
    , m_bodySmall(new ThemeTextStyle(m_theme.textTheme.bodySmall, this))
    , m_labelLarge(new ThemeTextStyle(m_theme.textTheme.labelLarge, this))
    , m_labelSmall(new ThemeTextStyle(m_theme.textTheme.labelSmall, this))
{
}
