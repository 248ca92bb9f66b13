#pragma once

#include "device/device_request.h"

#include <QImage>

/// The site's logo, from the web address the server names: `image`, with the address as `text`.
class LogoRequest : public DeviceRequest {
    Q_OBJECT
    QML_ELEMENT
    /// The logo, once loaded.
    Q_PROPERTY(QImage image READ image NOTIFY finished)

public:
    using DeviceRequest::DeviceRequest;

    [[nodiscard]] QImage image() const { return m_image; }

protected:
    [[nodiscard]] QCoro::Task<Result> run(ApiClient &api) override;
    void setImage(QImage image) override { m_image = std::move(image); }

private:
    QImage m_image;
};
