/*
 * Serves tinted icons: requestImage() splits the id at its first slash, checks both parts, renders
 * the named SVG and recolours it. A malformed id or an unreadable drawing logs a warning and gives
 * a null image.
 */
#include "components/icon_image_provider.h"

#include "components/asset_name.h"
#include "core/logging.h"

#include <QColor>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

IconImageProvider::IconImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype slash = id.indexOf(u'/');
    // Without a slash the index is -1; raising it to 0 gives an empty name, since first() must not
    // get a negative length.
    const QStringView name = QStringView(id).first(std::max<qsizetype>(slash, 0));
    const QStringView colour = slash < 0 ? QStringView() : QStringView(id).sliced(slash + 1);
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    if (!isAssetName(name) || (colour.size() != 6 && colour.size() != 8) ||
        !std::ranges::all_of(colour, isHexDigit)) {
        qCWarning(lcUi).noquote() << "No icon is named" << id;
        return {};
    }
    QSvgRenderer svg(QStringLiteral(":/assets/icons/%1.svg").arg(name));
    if (!svg.isValid()) {
        qCWarning(lcUi).noquote() << "The icon" << name << "could not be read";
        return {};
    }
    const QSize pixels =
        requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : svg.defaultSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised, and the tint below keeps whatever alpha it finds,
    // so they must start transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    // The drawing's coverage, in the one colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(u'#' + colour.toString()));
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
