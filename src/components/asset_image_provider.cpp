#include "components/asset_image_provider.h"

#include "components/asset_name.h"
#include "core/logging.h"

#include <QImageReader>

AssetImageProvider::AssetImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage AssetImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (!isAssetName(id)) {
        qCWarning(lcUi).noquote() << "No picture is named" << id;
        return {};
    }
    QImageReader reader(QStringLiteral(":/assets/images/%1.png").arg(id), "png");
    // Only the PNG handler: left to detect the format, the reader asks every plugin first.
    reader.setAutoDetectImageFormat(false);
    // Either side asked for (an Image with one sourceSize side) gives the other in proportion.
    const QSize full = reader.size();
    if (full.isValid() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
        const QSize bound(requestedSize.width() > 0 ? requestedSize.width() : full.width() * 64,
                          requestedSize.height() > 0 ? requestedSize.height() : full.height() * 64);
        reader.setScaledSize(full.scaled(bound, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcUi).noquote() << "The picture" << id << "could not be read:" << reader.errorString();
    if (size)
        *size = image.size();
    return image;
}
