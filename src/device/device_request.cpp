#include "device/device_request.h"

#include "core/display_text.h"
#include "core/failure.h"
#include "core/logging.h"

void DeviceRequest::componentComplete()
{
    const char *name = metaObject()->className();
    if (m_api == nullptr) {
        qCWarning(lcUi) << name << "has no API client";
        m_status = Status::Failed;
        m_errorMessage = QStringLiteral("No API client was given to the request.");
        emit finished();
        return;
    }
    QCoro::connect(outcome(run(*m_api), name), this, [this](Result result) {
        m_status = result.status;
        m_text = std::move(result.text);
        m_errorMessage = std::move(result.errorMessage);
        setImage(std::move(result.image));
        emit finished();
    });
}

QCoro::Task<DeviceRequest::Result> DeviceRequest::outcome(QCoro::Task<Result> request, const char *name)
{
    try {
        co_return co_await std::move(request);
    } catch (...) {
        qCWarning(lcUi).noquote() << name << "failed:" << describeForLog(std::current_exception());
        co_return Result{.status = Status::Failed,
                         .errorMessage = displayText::bounded(describe(std::current_exception()))};
    }
}
