#include "components/shadow_image_provider.h"

#include "components/shadow_shape.h"
#include "core/logging.h"

ShadowImageProvider::ShadowImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

// A BorderImage asks for no size: the id holds the scale, which is the window's device pixel ratio.
QImage ShadowImageProvider::requestImage(const QString &id, QSize *size, const QSize &)
{
    const std::optional<ShadowShape> shape = ShadowShape::fromId(id);
    if (!shape) {
        qCWarning(lcUi).noquote() << "No shadow image is named" << id;
        return {};
    }
    const QImage image = shape->paint();
    if (image.isNull())
        qCWarning(lcUi).noquote() << "The shadow image" << id << "could not be made";
    if (size)
        *size = image.size();
    return image;
}
