/*
 * Puts the new bytes in a uniquely named file beside the target, flushes and closes it, renames it
 * over the target and then flushes the folder. A PendingFile is constructed, written and committed
 * in that order, and owns both the descriptor and the temporary name. An exception before the
 * rename unwinds through its destructor, which removes the temporary file. isTemporaryFileOf()
 * recognises by name alone what a killed process could not remove.
 */
#include "store/platform/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// mkostemp() puts six letters or digits in place of the X's.
constexpr std::string_view temporarySuffix = ".XXXXXX";

// The default argument reads errno at the call, so a caller that makes another system call after
// the failure must save the value and pass it, as syncFolder() does.
[[noreturn]] void fail(const char *what, const fs::path &path, int error = errno)
{
    throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// The rename itself reaches the disk only with the folder.
void syncFolder(const fs::path &target)
{
    // A bare name such as "a.dat" has no parent path; its folder is the current one.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        fail("Cannot open the folder of the secure store", folder);
    const int result = ::fsync(fd);
    // Saved before close(), which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (result != 0)
        fail("Cannot flush the folder of the secure store", folder, error);
}

// A temporary file beside the target, deleted again unless it has replaced the target.
class PendingFile {
public:
    explicit PendingFile(const fs::path &target)
        : m_target(target)
        , m_path(target.string() + std::string(temporarySuffix))
        , m_fd(::mkostemp(m_path.data(), O_CLOEXEC))
    {
        if (m_fd < 0)
            fail("Cannot create a temporary file for the secure store", m_target);
    }
    // Also runs after a successful commit(), when m_fd is -1 and m_placed is true, and then does
    // nothing.
    ~PendingFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        if (!m_placed)
            ::unlink(m_path.c_str());
    }
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    void write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) // no progress at all only when the disk is full
                fail("Cannot write the secure store", m_path, written == 0 ? ENOSPC : errno);
            // write() may take only part: if 4 of 10 bytes are accepted, the next round sends the
            // remaining 6.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    /// Flushes the bytes to disk and renames the file over the target.
    void commit()
    {
        if (::fsync(m_fd) != 0)
            fail("Cannot flush the secure store", m_path);
        // The member becomes -1 before the result is checked, so the destructor cannot close the
        // same number again if this fails.
        if (::close(std::exchange(m_fd, -1)) != 0)
            fail("Cannot close the secure store", m_path);
        if (::rename(m_path.c_str(), m_target.c_str()) != 0)
            fail("Cannot replace the secure store", m_target);
        // The temporary name is gone once the rename succeeds, so the destructor has nothing left
        // to unlink.
        m_placed = true;
        syncFolder(m_target);
    }

private:
    fs::path m_target;
    // Must be declared before m_fd: mkostemp() writes the final name into this string while m_fd
    // is being initialised.
    std::string m_path;
    int m_fd;
    bool m_placed = false;
};

} // namespace

void writeFileAtomically(const fs::path &target, std::string_view bytes)
{
    PendingFile pending(target);
    pending.write(bytes);
    pending.commit();
}

bool isTemporaryFileOf(const fs::path &target, const fs::path &candidate)
{
    const std::string prefix = target.filename().string() + '.';
    const std::string name = candidate.filename().string();
    const auto isLetterOrDigit = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // The dot is counted in both prefix and suffix, hence the - 1. For "a.dat" the prefix has 6
    // characters and the suffix 7, so a match has exactly 12, as in "a.dat.Ab3xY9".
    return name.size() == prefix.size() + temporarySuffix.size() - 1 && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       isLetterOrDigit);
}

} // namespace platform
