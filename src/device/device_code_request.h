#pragma once

#include "device/device_request.h"

/// This terminal's device code as `text`, made and stored when none is stored yet.
class DeviceCodeRequest : public DeviceRequest {
    Q_OBJECT
    QML_ELEMENT

public:
    using DeviceRequest::DeviceRequest;

protected:
    [[nodiscard]] QCoro::Task<Result> run(ApiClient &api) override;
};
