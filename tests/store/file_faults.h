#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

namespace store_test {

/// A fault put into the file system, undone when this object goes.
class FileFault {
public:
    explicit FileFault(std::function<void()> undo)
        : m_undo(std::move(undo))
    {
    }
    ~FileFault()
    {
        if (m_undo)
            m_undo();
    }
    FileFault(FileFault &&other) noexcept
        : m_undo(std::exchange(other.m_undo, nullptr))
    {
    }
    FileFault &operator=(FileFault &&other) noexcept
    {
        if (this != &other) {
            if (m_undo)
                m_undo();
            m_undo = std::exchange(other.m_undo, nullptr);
        }
        return *this;
    }
    FileFault(const FileFault &) = delete;
    FileFault &operator=(const FileFault &) = delete;

private:
    std::function<void()> m_undo;
};

/// Keeps this process from reading `file` while its bytes stay as they are: no read permission on
/// Linux, a handle that shares nothing on Windows. Nothing when the process cannot be kept out (root).
[[nodiscard]] std::optional<FileFault> makeUnreadable(const std::filesystem::path &file);

/// Makes every attempt to replace `file` fail while it can still be read: a file-size limit for the
/// whole process on Linux (it binds root too), a handle that refuses deletion on Windows, as a virus
/// scanner or a backup program would hold.
[[nodiscard]] FileFault makeUnreplaceable(const std::filesystem::path &file);

/// A new name, beside `file`, of the kind that a write of `file` gives its temporary file: where a
/// write killed before its rename leaves a whole copy of what it was writing.
[[nodiscard]] std::filesystem::path temporaryFileName(const std::filesystem::path &file);

} // namespace store_test
