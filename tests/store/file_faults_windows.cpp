#include "file_faults.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <system_error>

namespace store_test {

namespace fs = std::filesystem;

namespace {

FileFault holdOpen(const fs::path &file, DWORD sharing)
{
    const HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        throw fs::filesystem_error("Cannot open", file,
                                   std::error_code(static_cast<int>(GetLastError()), std::system_category()));
    return FileFault([handle] { CloseHandle(handle); });
}

} // namespace

std::optional<FileFault> makeUnreadable(const fs::path &file)
{
    return holdOpen(file, 0);
}

// Replacing a file deletes the old one, which a handle without FILE_SHARE_DELETE forbids.
FileFault makeUnreplaceable(const fs::path &file)
{
    return holdOpen(file, FILE_SHARE_READ);
}

} // namespace store_test
