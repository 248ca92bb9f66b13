#pragma once

#include "device/device_request.h"

/// Whether the server knows this terminal: `text` is its registration message, or the status is
/// Absent when it sends none.
class RegistrationCheck : public DeviceRequest {
    Q_OBJECT
    QML_ELEMENT

public:
    using DeviceRequest::DeviceRequest;

protected:
    [[nodiscard]] QCoro::Task<Result> run(ApiClient &api) override;
};
