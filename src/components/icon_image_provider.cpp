#include "components/icon_image_provider.h"

#include "core/logging.h"

#include <QColor>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

IconImageProvider::IconImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage IconImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Names are the asset files' own: letters, digits and underscores, nothing that leaves the folder.
    static const QRegularExpression form(QStringLiteral("^([a-z0-9_]+)/([0-9a-fA-F]{6}|[0-9a-fA-F]{8})$"));
    const QRegularExpressionMatch match = form.match(id);
    if (!match.hasMatch()) {
        qCWarning(lcUi).noquote() << "No icon is named" << id;
        return {};
    }
    QSvgRenderer svg(QStringLiteral(":/assets/icons/%1.svg").arg(match.captured(1)));
    if (!svg.isValid()) {
        qCWarning(lcUi).noquote() << "The icon" << match.captured(1) << "could not be read";
        return {};
    }
    const QSize pixels =
        requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : svg.defaultSize();
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    // The drawing's coverage, in the one colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(QLatin1Char('#') + match.captured(2)));
    painter.end();
    if (size)
        *size = image.size();
    return image;
}
