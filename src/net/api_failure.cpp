#include "net/api_failure.h"

ApiFailure::ApiFailure(Kind kind, const QString &message, int status)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_status(status)
{
}
