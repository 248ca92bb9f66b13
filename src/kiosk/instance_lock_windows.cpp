#include "kiosk/instance_lock.h"

#include <utility>
#include <windows.h>

std::optional<InstanceLock> InstanceLock::tryAcquire(const QString &name)
{
    // "Local\": the namespace of this logon session, so that each user session runs its own terminal.
    const std::wstring objectName = QStringLiteral("Local\\%1").arg(name).toStdWString();
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, objectName.c_str());
    if (mutex == nullptr)
        return InstanceLock(none, QStringLiteral("the mutex %1 cannot be made: error %2")
                                      .arg(QString::fromStdWString(objectName))
                                      .arg(::GetLastError()));
    // The system destroys the mutex with the last handle to it, which a process's end closes.
    if (::GetLastError() == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return std::nullopt;
    }
    return InstanceLock(mutex, {});
}

void *const InstanceLock::none = nullptr;

void InstanceLock::release(void *handle)
{
    ::CloseHandle(handle);
}
