#include "core/controller.h"

#include "core/failure.h"
#include "core/logging.h"

void Controller::logFailure(const std::exception_ptr &failure) const
{
    qCWarning(lcSession).noquote() << metaObject()->className() << "caught:" << describeForLog(failure);
}
