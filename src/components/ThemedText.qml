import QtQuick
import Pellum

// A text in one of the theme's text styles (font, line height and colour), readable by
// assistive technology. `color` may still be set to override the style's colour.
Text {
    id: label

    /// One of Theme.displayLarge ... Theme.labelSmall.
    property var textStyle: Theme.bodyMedium

    // Set one by one so that a view can still change a single one, such as the size.
    font.family: textStyle.font.family
    font.pixelSize: textStyle.font.pixelSize
    font.weight: textStyle.font.weight
    font.letterSpacing: textStyle.font.letterSpacing
    lineHeight: textStyle.lineHeight
    lineHeightMode: Text.FixedHeight
    // Centres the glyphs in the line box, as the theme's line heights intend.
    verticalAlignment: Text.AlignVCenter
    color: textStyle.color
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
