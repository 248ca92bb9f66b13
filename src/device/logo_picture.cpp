/*
 * Paints an image held in memory centred in the item, as large as fits without distortion.
 */
#include "device/logo_picture.h"

#include <QPainter>

LogoPicture::LogoPicture(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void LogoPicture::setImage(const QImage &image)
{
    m_image = image;
    setImplicitSize(image.width(), image.height());
    update();
    emit imageChanged();
}

void LogoPicture::paint(QPainter *painter)
{
    if (m_image.isNull())
        return;
    // A 200x100 image in a 300x300 item is drawn at 300x150, and the centring below puts it at y =
    // 75.
    const QSizeF drawn = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, m_image);
}
