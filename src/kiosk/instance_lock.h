#pragma once

#include <QString>

#include <optional>

/// A lock that one process of this user session holds at a time, released by the system when that
/// process ends, however it ends: a crash leaves nothing behind that could refuse the next start.
/// A lock file under flock() in the user's runtime folder on Linux, a named mutex in the session's
/// namespace on Windows.
class InstanceLock {
public:
    /// Takes the lock named `name`; nothing when another process holds it. Where the lock cannot be
    /// made at all (no runtime folder), the result holds no lock and says so in `problem()`: a terminal
    /// is never kept from starting by its single-instance check.
    [[nodiscard]] static std::optional<InstanceLock> tryAcquire(const QString &name);

    InstanceLock(InstanceLock &&other) noexcept;
    InstanceLock &operator=(InstanceLock &&other) noexcept;
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;
    ~InstanceLock();

    /// Why no lock is held although none was found taken; empty when the lock is held.
    [[nodiscard]] const QString &problem() const { return m_problem; }

private:
    InstanceLock(void *handle, QString problem);
    /// Lets the platform's lock go.
    static void release(void *handle);
    /// The handle of no lock.
    static void *const none;

    void *m_handle; ///< the platform's handle: a HANDLE, or a file descriptor stored as a pointer
    QString m_problem;
};
