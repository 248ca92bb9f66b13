#include "components/asset_image_provider.h"

#include "components/asset_name.h"
#include "core/logging.h"

#include <QImageReader>

namespace {

QImage readPicture(const QString &id, const QSize &requestedSize)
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
    return image;
}

} // namespace

AssetImageProvider::AssetImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

void AssetImageProvider::prepare(const QString &id, const QSize &requestedSize)
{
    QImage image = readPicture(id, requestedSize);
    const std::scoped_lock lock(m_mutex);
    m_prepared.insert_or_assign(id, Prepared{requestedSize, std::move(image)});
}

QImage AssetImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    std::optional<QImage> prepared = takePrepared(id, requestedSize);
    const QImage image = prepared ? *std::move(prepared) : readPicture(id, requestedSize);
    if (size)
        *size = image.size();
    return image;
}

std::optional<QImage> AssetImageProvider::takePrepared(const QString &id, const QSize &requestedSize)
{
    const std::scoped_lock lock(m_mutex);
    auto prepared = m_prepared.extract(id);
    if (prepared.empty() || prepared.mapped().requestedSize != requestedSize)
        return std::nullopt;
    return std::move(prepared.mapped().image);
}
