/*
 * Writes the new bytes to a file beside the target named after the process id, flushes and closes
 * it, then moves it over the target. PendingFile must be constructed, written and committed in
 * that order; if a step throws after construction, its destructor closes the handle and deletes
 * the file. isTemporaryFileOf() matches the same name pattern for any process id.
 */
#include "store/platform/atomic_file.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Reads GetLastError() itself, so it must be called directly after the failed call, with no other
// API call between.
[[noreturn]] void fail(const char *what, const fs::path &path)
{
    throw fs::filesystem_error(what, path,
                               std::error_code(static_cast<int>(GetLastError()), std::system_category()));
}

// A temporary file beside the target, deleted again unless it has replaced the target.
class PendingFile {
public:
    // The name is the same for each write of one process to one target. CREATE_ALWAYS overwrites a
    // leftover of that name, and share mode 0 makes a second open fail while the first handle is
    // open.
    explicit PendingFile(const fs::path &target)
        : m_target(target)
        , m_path(target.native() + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp")
        , m_handle(CreateFileW(m_path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        if (m_handle == INVALID_HANDLE_VALUE)
            fail("Cannot create a temporary file for the secure store", m_path);
    }
    ~PendingFile()
    {
        // Closed before the delete, since a file opened without sharing cannot be deleted while
        // the handle is open.
        if (m_handle != INVALID_HANDLE_VALUE)
            CloseHandle(m_handle);
        if (!m_placed)
            DeleteFileW(m_path.c_str());
    }
    PendingFile(const PendingFile &) = delete;
    PendingFile &operator=(const PendingFile &) = delete;

    void write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            // WriteFile() takes a 32-bit count, and a plain cast would turn 4 GiB into 0. Pieces
            // of at most 1 GiB avoid that; 2.5 GiB goes out as 1, 1 and 0.5 when each is written
            // whole.
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!WriteFile(m_handle, bytes.data(), chunk, &written, nullptr))
                fail("Cannot write the secure store", m_path);
            bytes.remove_prefix(written);
        }
    }

    /// Flushes the bytes to disk and renames the file over the target.
    void commit()
    {
        if (!FlushFileBuffers(m_handle))
            fail("Cannot flush the secure store", m_path);
        // Cleared first, so that the destructor does not close the handle twice if CloseHandle()
        // fails.
        const HANDLE handle = std::exchange(m_handle, INVALID_HANDLE_VALUE);
        if (!CloseHandle(handle))
            fail("Cannot close the secure store", m_path);
        // Without the replace flag the move fails when the target exists. Write-through makes the
        // call wait until the move is on disk, so no separate folder flush follows.
        if (!MoveFileExW(m_path.c_str(), m_target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            fail("Cannot replace the secure store", m_target);
        m_placed = true;
    }

private:
    fs::path m_target;
    // Must stay declared before m_handle, whose initialiser opens this path.
    fs::path m_path;
    HANDLE m_handle;
    bool m_placed = false;
};

} // namespace

void writeFileAtomically(const fs::path &target, std::string_view bytes)
{
    PendingFile pending(target);
    pending.write(bytes);
    pending.commit();
}

// The writer's name: the target's, a dot, its process id and ".tmp".
bool isTemporaryFileOf(const fs::path &target, const fs::path &candidate)
{
    const std::wstring prefix = target.filename().wstring() + L'.';
    const std::wstring suffix = L".tmp";
    const std::wstring name = candidate.filename().wstring();
    // The size test demands at least one character between prefix and suffix and keeps the two
    // from overlapping. For "a.dat", "a.dat.1234.tmp" goes on to the digit test, while
    // "a.dat..tmp" and "a.dat.tmp" are rejected here.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                       name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                       [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

} // namespace platform
