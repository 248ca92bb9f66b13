#include "device/logo_request.h"

#include "device/device_repository.h"
#include "net/api_client.h"

#include <QBuffer>
#include <QImageReader>
#include <QUrl>

#include <stdexcept>

namespace {

constexpr int logoDecodedWidth = 160;

} // namespace

QCoro::Task<DeviceRequest::Result> LogoRequest::run(ApiClient &api)
{
    // Named, not a temporary: the repository lives in this frame while its requests are awaited.
    const DeviceRepository device(api);
    const QString url = co_await device.fetchLogoUrl();
    QByteArray bytes = co_await api.fetchImage(QUrl(url));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // A PNG, the usual logo, goes to Qt's own handler by name: asked to find the format itself,
    // the reader would first load every image-format plugin to ask each whether it knows the file.
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    // Decoded at twice the drawn width: sharp on dense screens, small in memory whatever the file.
    const QSize size = reader.size();
    if (size.width() > logoDecodedWidth)
        reader.setScaledSize(size.scaled(logoDecodedWidth, size.height(), Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        throw std::invalid_argument("The logo is not an image.");
    co_return Result{.text = url, .image = std::move(image)};
}
