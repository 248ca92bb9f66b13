#pragma once

#include "theme/text_theme.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The font of `style`: its family as the font database knows it, pixel size, weight and letter
/// spacing (absolute pixels).
[[nodiscard]] QFont fontOf(const TextStyle &style);

/// One text style as QML uses it:
/// `font: s.font; lineHeight: s.lineHeight; lineHeightMode: Text.FixedHeight; color: s.color`.
class ThemeTextStyle : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QFont font READ font CONSTANT)
    Q_PROPERTY(int lineHeight READ lineHeight CONSTANT)
    Q_PROPERTY(QColor color READ color CONSTANT)

public:
    explicit ThemeTextStyle(const TextStyle &style, QObject *parent = nullptr);

    /// Family, pixel size, weight and letter spacing (absolute pixels).
    [[nodiscard]] QFont font() const { return m_font; }
    /// Distance between baselines, in pixels.
    [[nodiscard]] int lineHeight() const { return m_lineHeight; }
    /// Invalid when the style has no colour.
    [[nodiscard]] QColor color() const { return m_color; }

private:
    QFont m_font;
    int m_lineHeight;
    QColor m_color;
};
