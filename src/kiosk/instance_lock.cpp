#include "kiosk/instance_lock.h"

#include <utility>

InstanceLock::InstanceLock(void *handle, QString problem)
    : m_handle(handle)
    , m_problem(std::move(problem))
{
}

InstanceLock::InstanceLock(InstanceLock &&other) noexcept
    : m_handle(std::exchange(other.m_handle, none))
    , m_problem(std::move(other.m_problem))
{
}

InstanceLock &InstanceLock::operator=(InstanceLock &&other) noexcept
{
    std::swap(m_handle, other.m_handle);
    std::swap(m_problem, other.m_problem);
    return *this;
}

InstanceLock::~InstanceLock()
{
    if (m_handle != none)
        release(m_handle);
}
