#include "device/registration_check.h"

#include "core/display_text.h"
#include "device/device_repository.h"

QCoro::Task<DeviceRequest::Result> RegistrationCheck::run(ApiClient &api)
{
    // Named, not a temporary: the repository lives in this frame while its requests are awaited.
    const DeviceRepository device(api);
    const std::optional<QString> message = co_await device.fetchRegistration();
    co_return message ? Result{.text = displayText::bounded(*message)} : Result{.status = Status::Absent};
}
