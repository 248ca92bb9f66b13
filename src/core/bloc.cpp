/*
 * Holds the state map that QML reads, and logs failures under the concrete controller's class
 * name.
 */
#include "core/bloc.h"

#include "core/failure.h"
#include "core/logging.h"

BlocBase::BlocBase(QVariantMap initial, QObject *parent)
    : QObject(parent)
    , m_stateMap(std::move(initial))
{
}

void BlocBase::logFailure(const std::exception_ptr &failure) const
{
    qCWarning(lcSession).noquote() << metaObject()->className() << "caught:" << describeForLog(failure);
}

void BlocBase::publish(QVariantMap state)
{
    // Stored before the signal, so a slot that reads the property sees the new state.
    m_stateMap = std::move(state);
    emit stateChanged(m_stateMap);
}
