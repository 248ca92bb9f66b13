#include "core/bloc.h"

BlocBase::BlocBase(QVariantMap initial, QObject *parent)
    : QObject(parent)
    , m_stateMap(std::move(initial))
{
}

void BlocBase::publish(QVariantMap state)
{
    m_stateMap = std::move(state);
    emit stateChanged(m_stateMap);
}
