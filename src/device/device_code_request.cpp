#include "device/device_code_request.h"

#include "device/device_repository.h"

QCoro::Task<DeviceRequest::Result> DeviceCodeRequest::run(ApiClient &api)
{
    // Named, not a temporary: the repository lives in this frame while its requests are awaited.
    const DeviceRepository device(api);
    QString code = co_await device.initUlid();
    co_return Result{.text = std::move(code)};
}
