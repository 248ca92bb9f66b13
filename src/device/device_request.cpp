#include "device/device_request.h"

#include "core/display_text.h"
#include "core/failure.h"
#include "core/logging.h"
#include "device/device_repository.h"
#include "net/api_client.h"

#include <QBuffer>
#include <QCoroTask>
#include <QImageReader>
#include <QMetaEnum>
#include <QUrl>

namespace {

constexpr int logoDecodedWidth = 160;

struct Outcome {
    DeviceRequest::Status status{};
    QString text{};
    QImage image{};
    QString errorMessage{};
};

Outcome fromOptional(const std::optional<QString> &text)
{
    return text ? Outcome{.status = DeviceRequest::Status::Done, .text = displayText::bounded(*text)}
                : Outcome{.status = DeviceRequest::Status::Absent};
}

QCoro::Task<Outcome> loadLogo(ApiClient &api, const DeviceRepository &device)
{
    const QString url = co_await device.getDeviceLogoUrl();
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
    const QImage image = reader.read();
    if (image.isNull())
        throw std::invalid_argument("The logo is not an image.");
    co_return Outcome{.status = DeviceRequest::Status::Done, .text = url, .image = image};
}

QCoro::Task<Outcome> run(DeviceRequest::Kind kind, ApiClient *api)
{
    try {
        if (api == nullptr)
            throw std::logic_error("No API client was given to the request.");
        const DeviceRepository device(*api);
        switch (kind) {
        case DeviceRequest::Kind::RegistrationCheck: {
            const std::optional<QString> message = co_await device.checkRegistration();
            co_return fromOptional(message);
        }
        case DeviceRequest::Kind::DeviceCode: {
            const QString code = co_await device.initUlid();
            co_return Outcome{.status = DeviceRequest::Status::Done, .text = code};
        }
        case DeviceRequest::Kind::Logo:
            co_return co_await loadLogo(*api, device);
        }
    } catch (...) {
        qCWarning(lcUi).noquote() << "Device request"
                                  << QMetaEnum::fromType<DeviceRequest::Kind>().valueToKey(int(kind))
                                  << "failed:" << describeForLog(std::current_exception());
        co_return Outcome{.status = DeviceRequest::Status::Failed,
                          .errorMessage = displayText::bounded(describe(std::current_exception()))};
    }
    co_return Outcome{.status = DeviceRequest::Status::Failed,
                      .errorMessage = QStringLiteral("Unknown request")};
}

} // namespace

void DeviceRequest::componentComplete()
{
    QCoro::connect(run(m_kind, m_api), this, [this](const Outcome &outcome) {
        m_status = outcome.status;
        m_text = outcome.text;
        m_image = outcome.image;
        m_errorMessage = outcome.errorMessage;
        emit finished();
    });
}
