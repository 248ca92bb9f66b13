#include "components/shadow_shape.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// One of the three box shadows that make up an elevation, in logical pixels.
struct BoxShadow {
    int offsetY;
    int blur;
    int spread;
};

// Material Design's elevation shadows as Qt's Material style draws them (its ElevationEffect, whose
// values come from Angular Material, MIT licence): three box shadows per level, of these opacities.
constexpr std::array<double, 3> opacities{0.2, 0.14, 0.12};
constexpr std::array<std::array<BoxShadow, 3>, 24> levels{{
    {{{1, 3, 0}, {1, 1, 0}, {2, 1, -1}}},      {{{1, 5, 0}, {2, 2, 0}, {3, 1, -2}}},
    {{{1, 8, 0}, {3, 4, 0}, {3, 3, -2}}},      {{{2, 4, -1}, {4, 5, 0}, {1, 10, 0}}},
    {{{3, 5, -1}, {5, 8, 0}, {1, 14, 0}}},     {{{3, 5, -1}, {6, 10, 0}, {1, 18, 0}}},
    {{{4, 5, -2}, {7, 10, 1}, {2, 16, 1}}},    {{{5, 5, -3}, {8, 10, 1}, {3, 14, 2}}},
    {{{5, 6, -3}, {9, 12, 1}, {3, 16, 2}}},    {{{6, 6, -3}, {10, 14, 1}, {4, 18, 3}}},
    {{{6, 7, -4}, {11, 15, 1}, {4, 20, 3}}},   {{{7, 8, -4}, {12, 17, 2}, {5, 22, 4}}},
    {{{7, 8, -4}, {13, 19, 2}, {5, 24, 4}}},   {{{7, 9, -4}, {14, 21, 2}, {5, 26, 4}}},
    {{{8, 9, -5}, {15, 22, 2}, {6, 28, 5}}},   {{{8, 10, -5}, {16, 24, 2}, {6, 30, 5}}},
    {{{8, 11, -5}, {17, 26, 2}, {6, 32, 5}}},  {{{9, 11, -5}, {18, 28, 2}, {7, 34, 6}}},
    {{{9, 12, -6}, {19, 29, 2}, {7, 36, 6}}},  {{{10, 13, -6}, {20, 31, 3}, {8, 38, 7}}},
    {{{10, 13, -6}, {21, 33, 3}, {8, 40, 7}}}, {{{10, 14, -6}, {22, 35, 3}, {8, 42, 7}}},
    {{{11, 14, -7}, {23, 36, 3}, {9, 44, 8}}}, {{{11, 15, -7}, {24, 38, 3}, {9, 46, 8}}},
}};
constexpr int highestElevation = int(levels.size());
// Larger than any window and any screen's ratio; keeps an id from asking for an image of gigabytes.
constexpr int largestSide = 16384;
constexpr double largestScale = 8;

// A box shadow as Qt's RectangularGlow shader draws it around a surface: a box grown by the spread
// and pushed down by the offset, whose glow fades in over `ramp` pixels from each edge of a larger
// rectangle (`reach` beyond the surface's edge). Along each axis the fade is a smoothstep; the two
// axes multiply, which rounds the corners.
struct Glow {
    double offsetY;
    double reach;
    double ramp;
    double opacity;

    // `shorterSide` limits the corner radius as the shader does; without it, the widest glow.
    static Glow of(const BoxShadow &box, double opacity, int radius, std::optional<int> shorterSide)
    {
        const double glowRadius = box.blur / 2.0;
        double corner = box.blur + radius;
        if (shorterSide)
            corner = std::max(0.0, std::min(corner, (*shorterSide + 2.0 * box.spread) / 2 + glowRadius));
        // The shader's spread of 0.05 shortens the glow radius's part of the fade by (1 - 0.05)².
        return {.offsetY = double(box.offsetY),
                .reach = box.spread + glowRadius + corner,
                .ramp = 0.9025 * glowRadius + 2 * corner,
                .opacity = opacity};
    }

    // Where the fade ends inside the surface, below its top edge: past it the glow is even.
    [[nodiscard]] double depth() const { return ramp - reach + offsetY; }

    // The fade along one axis at `distance` inside the larger rectangle's edge: a smoothstep.
    [[nodiscard]] double fadeAlong(double distance) const
    {
        const double t = std::clamp(distance / ramp, 0.0, 1.0);
        return t * t * (3 - 2 * t);
    }
    // The glow's opacity where the two axes' fades multiply to `coverage`, after the shader's spread.
    [[nodiscard]] double spread(double coverage) const
    {
        const double m = std::clamp((coverage - 0.025) / 0.95, 0.0, 1.0);
        return opacity * m * m;
    }
};

std::array<Glow, 3> glowsOf(int elevation, int radius, std::optional<int> shorterSide)
{
    const auto &boxes = levels[std::size_t(elevation - 1)];
    return {Glow::of(boxes[0], opacities[0], radius, shorterSide),
            Glow::of(boxes[1], opacities[1], radius, shorterSide),
            Glow::of(boxes[2], opacities[2], radius, shorterSide)};
}

// How far the shadow's edges reach into the surface from each side: the widest glow's fade, and at
// least the surface's own rounded corner, whose inside the image leaves clear.
int edgeDepth(int elevation, int radius)
{
    double depth = radius;
    for (const Glow &glow : glowsOf(elevation, radius, std::nullopt))
        depth = std::max(depth, glow.depth());
    return int(std::ceil(depth));
}

// The shortest side that shows both edges in full, with one even pixel between them to stretch.
int fullSide(int elevation, int radius)
{
    return 2 * edgeDepth(elevation, radius) + 1;
}

// The nine-patch border of a side of `side` pixels with `outset` around it: the edge's whole depth
// when the side is full, else all but the middle pixel or two.
int borderOf(int side, int outset, int full, int depth)
{
    return side >= full ? outset + depth : (side + 2 * outset - 1) / 2;
}

// Between one and `most` decimal digits, nothing else.
bool isDigits(QStringView text, qsizetype most)
{
    return !text.isEmpty() && text.size() <= most &&
           std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The signed distance from (x, y) to the edge of a rounded rectangle at the origin, negative inside.
double distanceToRoundedRect(double x, double y, double width, double height, double radius)
{
    const double qx = std::abs(x - width / 2) - (width / 2 - radius);
    const double qy = std::abs(y - height / 2) - (height / 2 - radius);
    const double ox = std::max(qx, 0.0);
    const double oy = std::max(qy, 0.0);
    // Not std::hypot, which guards against overflows that sizes of pixels never reach, at several
    // times the cost; an image has thousands of pixels.
    const double outside = std::sqrt(ox * ox + oy * oy);
    return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

} // namespace

std::optional<ShadowShape> ShadowShape::of(int elevation, qreal radius, qreal width, qreal height,
                                           qreal scale)
{
    const int w = int(std::lround(width));
    const int h = int(std::lround(height));
    if (elevation <= 0 || w <= 0 || h <= 0 || w > largestSide || h > largestSide || !(scale > 0) ||
        scale > largestScale)
        return std::nullopt;
    const int level = std::min(elevation, highestElevation);
    const int r = std::clamp(int(std::lround(radius)), 0, std::min(w, h) / 2);
    const int full = fullSide(level, r);
    // Past the full side, more surface only stretches the even middle: one image serves every length.
    return ShadowShape{.elevation = level,
                       .radius = r,
                       .width = std::min(w, full),
                       .height = std::min(h, full),
                       .scale = scale};
}

int ShadowShape::outset() const
{
    double reach = 0;
    for (const Glow &glow : glowsOf(elevation, radius, std::nullopt))
        reach = std::max(reach, glow.reach + glow.offsetY);
    return int(std::ceil(reach));
}

QSize ShadowShape::imageSize() const
{
    return {width + 2 * outset(), height + 2 * outset()};
}

int ShadowShape::borderX() const
{
    return borderOf(width, outset(), fullSide(elevation, radius), edgeDepth(elevation, radius));
}

int ShadowShape::borderY() const
{
    return borderOf(height, outset(), fullSide(elevation, radius), edgeDepth(elevation, radius));
}

QString ShadowShape::id() const
{
    return QStringLiteral("%1/%2/%3/%4/%5").arg(elevation).arg(radius).arg(width).arg(height).arg(scale);
}

std::optional<ShadowShape> ShadowShape::fromId(const QString &id)
{
    // "<elevation>/<radius>/<width>/<height>/<scale>", the scale with up to six decimals.
    const QList<QStringView> parts = QStringView(id).split(u'/');
    if (parts.size() != 5 || !isDigits(parts[0], 2) || !isDigits(parts[1], 5) || !isDigits(parts[2], 5) ||
        !isDigits(parts[3], 5))
        return std::nullopt;
    const qsizetype point = parts[4].indexOf(u'.');
    if (!isDigits(point < 0 ? parts[4] : parts[4].first(point), 2) ||
        (point >= 0 && !isDigits(parts[4].sliced(point + 1), 6)))
        return std::nullopt;
    const int elevation = parts[0].toInt();
    const int radius = parts[1].toInt();
    const int width = parts[2].toInt();
    const int height = parts[3].toInt();
    const double scale = parts[4].toDouble();
    const std::optional<ShadowShape> shape = of(elevation, radius, width, height, scale);
    // Only the ids that of() gives: anything else would be an image no surface draws.
    if (!shape || *shape != ShadowShape{elevation, radius, width, height, scale})
        return std::nullopt;
    return shape;
}

QImage ShadowShape::paint() const
{
    const QSize logical = imageSize();
    const QSize pixelSize(int(std::lround(logical.width() * scale)),
                          int(std::lround(logical.height() * scale)));
    QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    const double scaleX = double(pixelSize.width()) / logical.width();
    const double scaleY = double(pixelSize.height()) / logical.height();
    const double margin = outset();
    const auto glows = glowsOf(elevation, radius, std::min(width, height));

    // Each glow's fade along each axis, once per column and per row: the axes multiply.
    std::array<std::vector<double>, 3> across;
    std::array<std::vector<double>, 3> down;
    for (std::size_t g = 0; g < glows.size(); ++g) {
        const Glow &glow = glows[g];
        across[g].resize(std::size_t(pixelSize.width()));
        for (int i = 0; i < pixelSize.width(); ++i) {
            const double x = (i + 0.5) / scaleX - margin;
            across[g][std::size_t(i)] = glow.fadeAlong(std::min(x + glow.reach, width + glow.reach - x));
        }
        down[g].resize(std::size_t(pixelSize.height()));
        for (int j = 0; j < pixelSize.height(); ++j) {
            const double y = (j + 0.5) / scaleY - margin - glow.offsetY;
            down[g][std::size_t(j)] = glow.fadeAlong(std::min(y + glow.reach, height + glow.reach - y));
        }
    }

    // A pixel is cleared only where the surface covers it whole: its edge's partly covered pixels
    // keep the shadow beneath them, as the surface drawn over the shadow would. The shadow falls
    // straight down, so each row's right half mirrors its left.
    const double covered = -1.0 / std::min(scaleX, scaleY);
    const int columns = pixelSize.width();
    for (int j = 0; j < pixelSize.height(); ++j) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(j));
        const double y = (j + 0.5) / scaleY - margin;
        for (int i = 0; i < (columns + 1) / 2; ++i) {
            const double x = (i + 0.5) / scaleX - margin;
            QRgb pixel = 0;
            if (distanceToRoundedRect(x, y, width, height, radius) > covered) {
                // The three glows drawn over one another.
                double clear = 1;
                for (std::size_t g = 0; g < glows.size(); ++g)
                    clear *= 1 - glows[g].spread(across[g][std::size_t(i)] * down[g][std::size_t(j)]);
                pixel = qRgba(0, 0, 0, int(255 * (1 - clear) + 0.5));
            }
            line[i] = pixel;
            line[columns - 1 - i] = pixel;
        }
    }
    return image;
}
