#pragma once

#include <QQuickImageProvider>

/// The images of ShadowShape, as "image://elevation/<ShadowShape::id()>". Each is painted the first
/// time a surface of that shape shows, and Qt's image cache keeps it for every surface of the same
/// shape. Painted in a few milliseconds at most, at start-up rather than at build time: so it fits
/// the window's own device pixel ratio (1.5 as well as 2) and every surface's radius and size exactly,
/// and a cross-compiled build needs no generator that runs on the build machine.
class ShadowImageProvider : public QQuickImageProvider {
public:
    /// The provider's name in image URLs.
    static constexpr const char *name = "elevation";

    ShadowImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
