#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

/// The Material elevation shadow of a rounded surface, as Qt's Material style draws it, painted once
/// into an image that a BorderImage stretches around the surface (a nine-patch). The image is made
/// for the smallest surface that shows every part of the shadow's edges: a longer side only stretches
/// the image's middle, which is the same all along. A side shorter than that is kept as it is.
struct ShadowShape {
    /// The Material elevation, 1 to 24.
    int elevation = 1;
    /// The surface's corner radius, in logical pixels.
    int radius = 0;
    /// The size of the surface the image is made for, in logical pixels.
    int width = 1;
    int height = 1;
    /// The device pixel ratio of the window that shows it: the image has this many pixels per logical
    /// one, as a BorderImage expects of an image provider's image.
    double scale = 1;

    /// The shape whose image serves a surface of this size, or nothing for a surface that casts no
    /// shadow (elevation 0, or an empty surface). Sizes and the radius are rounded to whole pixels; a
    /// radius is limited to half the shorter side, as a Rectangle limits it.
    [[nodiscard]] static std::optional<ShadowShape> of(int elevation, qreal radius, qreal width, qreal height,
                                                       qreal scale);

    /// How far the image reaches beyond the surface on every side, in logical pixels.
    [[nodiscard]] int outset() const;
    /// The image's size in logical pixels: the surface with the outset on every side.
    [[nodiscard]] QSize imageSize() const;
    /// The nine-patch borders, left and right and top and bottom, measured from the image's edges in
    /// logical pixels: what lies between them is stretched.
    [[nodiscard]] int borderX() const;
    [[nodiscard]] int borderY() const;

    /// The image's name for the image provider, "elevation/radius/width/height/scale".
    [[nodiscard]] QString id() const;
    /// The shape an id() names, or nothing for any other text.
    [[nodiscard]] static std::optional<ShadowShape> fromId(const QString &id);

    /// The shadow painted at imageSize() times the scale, premultiplied black; transparent where the
    /// surface covers it whole, so that a surface that fades out does not show its own shadow through
    /// itself. A null image if that many pixels cannot be had.
    [[nodiscard]] QImage paint() const;

    friend bool operator==(const ShadowShape &, const ShadowShape &) = default;
};
