/*
 * Holds the failure on show and the generation count by which whenDone() recognises requests from
 * before a reset.
 */
#include "core/controller.h"

#include "core/display_text.h"
#include "core/logging.h"

QString Controller::errorMessage() const
{
    return m_failure ? displayText::bounded(m_failure->message) : QString();
}

void Controller::reset()
{
    // Raised before clear(), so a request started from there already belongs to the new
    // generation.
    ++m_generation;
    clear();
}

bool Controller::setFailure(std::optional<Failure> failure)
{
    if (failure == m_failure)
        return false;
    m_failure = std::move(failure);
    emit failureChanged();
    return true;
}

void Controller::logFailure(const std::exception_ptr &failure) const
{
    qCWarning(lcSession).noquote() << metaObject()->className() << "caught:" << describeForLog(failure);
}
