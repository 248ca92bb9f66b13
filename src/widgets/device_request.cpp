#include "widgets/device_request.h"

#include "core/failure.h"
#include "data/repositories/device.repository.h"

#include <QCoroTask>
#include <QUrl>

namespace {

struct Outcome {
    DeviceRequest::Status status;
    QString text;
};

Outcome fromOptional(const std::optional<QString> &text)
{
    return text ? Outcome{DeviceRequest::Status::Done, *text} : Outcome{DeviceRequest::Status::Absent, {}};
}

// The logo address comes from the server: only a web address may be loaded, never a local file.
QString webAddress(const QString &url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        throw std::invalid_argument("The logo address is not a web address.");
    return url;
}

QCoro::Task<Outcome> run(DeviceRequest::Kind kind, QString baseUrl)
{
    const DeviceRepository device(std::move(baseUrl));
    try {
        switch (kind) {
        case DeviceRequest::Kind::RegistrationCheck: {
            const std::optional<QString> message = co_await device.checkRegistration();
            co_return fromOptional(message);
        }
        case DeviceRequest::Kind::DeviceCode: {
            const QString code = co_await device.initUlid();
            co_return Outcome{DeviceRequest::Status::Done, code};
        }
        case DeviceRequest::Kind::LogoUrl: {
            const QString url = co_await device.getDeviceLogoUrl();
            co_return Outcome{DeviceRequest::Status::Done, webAddress(url)};
        }
        }
    } catch (...) {
        co_return Outcome{DeviceRequest::Status::Failed, describe(std::current_exception())};
    }
    co_return Outcome{DeviceRequest::Status::Failed, QStringLiteral("Unknown request")};
}

} // namespace

void DeviceRequest::componentComplete()
{
    QCoro::connect(run(m_kind, m_baseUrl), this, [this](const Outcome &outcome) {
        m_status = outcome.status;
        m_text = outcome.text;
        emit finished();
    });
}
