#include "kiosk/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

void *handleOf(int descriptor)
{
    return reinterpret_cast<void *>(static_cast<std::intptr_t>(descriptor));
}

int descriptorOf(void *handle)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle));
}

} // namespace

std::optional<InstanceLock> InstanceLock::tryAcquire(const QString &name)
{
    // The user's own runtime folder (XDG_RUNTIME_DIR): private to the user, emptied at logout.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return InstanceLock(none, QStringLiteral("there is no runtime folder"));
    const QString path = QDir(folder).filePath(name + QStringLiteral(".lock"));
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return InstanceLock(none, QStringLiteral("%1 cannot be opened: %2")
                                      .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // The kernel releases the lock with the process's last descriptor of the file.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK)
            return std::nullopt;
        return InstanceLock(none, QStringLiteral("%1 cannot be locked: %2")
                                      .arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
    return InstanceLock(handleOf(descriptor), {});
}

void *const InstanceLock::none = handleOf(-1);

void InstanceLock::release(void *handle)
{
    ::close(descriptorOf(handle));
}
