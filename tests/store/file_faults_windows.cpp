#include "file_faults.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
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

// The writer names it after its process id; these stand for processes that are gone.
fs::path temporaryFileName(const fs::path &file)
{
    static unsigned processId = 40000;
    return file.native() + L"." + std::to_wstring(++processId) + L".tmp";
}

} // namespace store_test
