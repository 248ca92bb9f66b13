#include "components/elevation_shadow.h"

#include "components/shadow_image_provider.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

namespace {

// The image's pixels per logical pixel: the window's ratio, as a BorderImage expects of an image
// provider's image. But Qt 6.4's software renderer cuts the borders out of the image at one pixel per
// logical pixel whatever the ratio: it gets an image at 1, which it enlarges.
qreal imageScaleIn(QQuickWindow &window)
{
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software)
        return 1;
    return window.effectiveDevicePixelRatio();
}

} // namespace

template <typename T> void ElevationShadow::set(T &member, T value)
{
    if (member == value)
        return;
    member = value;
    emit surfaceChanged();
    // Once the bindings have settled, before the next frame: a surface whose size is bound goes
    // through sizes it never shows as its page is made, and each would paint an image.
    polish();
}

void ElevationShadow::updatePolish()
{
    updateShape(window());
}

void ElevationShadow::updateShape(QQuickWindow *shownIn)
{
    // A surface that has never been shown paints no image yet: a page's hidden parts (a waiting
    // card, say) then cost nothing until they first show, and start-up paints only what it shows.
    if (!m_shape && !isVisible())
        return;
    // Until it is in a window, the item cannot know the ratio the image must have: no shadow yet.
    const std::optional<ShadowShape> shape =
        shownIn
            ? ShadowShape::of(m_elevation, m_radius, m_surfaceWidth, m_surfaceHeight, imageScaleIn(*shownIn))
            : std::nullopt;
    // A surface that grows past its image's full size keeps the image: nothing changes.
    if (shape == m_shape)
        return;
    m_shape = shape;
    emit shapeChanged();
}

void ElevationShadow::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Out of a window there is no ratio and no shadow; in one, the shape waits for the polish.
    if (change == ItemSceneChange && !value.window)
        updateShape(nullptr);
    else if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged ||
             change == ItemVisibleHasChanged)
        polish();
}

void ElevationShadow::setElevation(int elevation)
{
    set(m_elevation, elevation);
}

void ElevationShadow::setRadius(qreal radius)
{
    set(m_radius, radius);
}

void ElevationShadow::setSurfaceWidth(qreal width)
{
    set(m_surfaceWidth, width);
}

void ElevationShadow::setSurfaceHeight(qreal height)
{
    set(m_surfaceHeight, height);
}

QUrl ElevationShadow::source() const
{
    if (!m_shape)
        return {};
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(ShadowImageProvider::name), m_shape->id()));
}

int ElevationShadow::outset() const
{
    return m_shape ? m_shape->outset() : 0;
}

int ElevationShadow::borderX() const
{
    return m_shape ? m_shape->borderX() : 0;
}

int ElevationShadow::borderY() const
{
    return m_shape ? m_shape->borderY() : 0;
}
