#include "theme/theme_text_style.h"

#include "theme/application_fonts.h"

QFont fontOf(const TextStyle &style)
{
    QFont font(registeredFamily(style.fontFamily, style.weight));
    font.setPixelSize(style.pixelSize);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    font.setLetterSpacing(QFont::AbsoluteSpacing, style.letterSpacing);
    return font;
}

ThemeTextStyle::ThemeTextStyle(const TextStyle &style, QObject *parent)
    : QObject(parent)
    , m_font(fontOf(style))
    , m_lineHeight(style.lineHeight)
    , m_color(style.color ? QColor::fromRgba(*style.color) : QColor())
{
}
