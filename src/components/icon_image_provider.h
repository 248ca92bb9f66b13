#pragma once

#include <QQuickImageProvider>

/// The application's icons (assets/icons), tinted, as "image://icon/<name>/<colour>": the colour
/// in hex digits, #RRGGBB or #AARRGGBB without the #. Each is drawn from its SVG at the size the
/// Image asks for, so it stays sharp at any device pixel ratio, and painted in the one colour.
class IconImageProvider : public QQuickImageProvider {
public:
    /// The provider's name in image URLs.
    static constexpr const char *name = "icon";

    IconImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
