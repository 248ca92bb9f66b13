#include "store/platform/app_support_dir.h"

#include "store/platform/folder_name.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cstdio>
#include <cwchar>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Windows refuses longer folder paths without the long-path opt-in.
constexpr std::size_t maxPathLength = 260;

[[noreturn]] void throwLastError(const char *what)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

fs::path roamingAppData()
{
    PWSTR raw = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &raw);
    // The buffer must be freed even when the call fails.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(raw, &CoTaskMemFree);
    if (FAILED(result)) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
        throw AppSupportDirError(
            std::string("Cannot determine the roaming application-data folder (HRESULT ") + code + ").");
    }
    return fs::path(owned.get());
}

fs::path executablePath()
{
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0)
            throwLastError("GetModuleFileNameW failed");
        if (length < buffer.size()) {
            buffer.resize(length);
            return fs::path(buffer);
        }
        buffer.resize(buffer.size() * 2); // the name was cut short
    }
}

// The executable's version-information block; empty when it has none.
std::vector<BYTE> versionInfo(const fs::path &executable)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(executable.c_str(), &ignored);
    if (size == 0)
        return {};
    std::vector<BYTE> info(size);
    if (!GetFileVersionInfoW(executable.c_str(), 0, size, info.data()))
        throwLastError("GetFileVersionInfoW failed");
    return info;
}

std::optional<std::wstring> stringValue(const std::vector<BYTE> &info, std::wstring_view table,
                                        std::wstring_view name)
{
    if (info.empty())
        return std::nullopt;
    const std::wstring query = L"\\StringFileInfo\\" + std::wstring(table) + L"\\" + std::wstring(name);
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.data(), query.c_str(), &value, &length) || value == nullptr || length == 0)
        return std::nullopt;
    // The length may or may not count the terminating null.
    const auto *text = static_cast<const wchar_t *>(value);
    std::wstring result(text, wcsnlen(text, length));
    if (result.empty())
        return std::nullopt;
    return result;
}

// Windows drops trailing spaces and dots from the last level of a path, so a folder asked for as
// "Pellum. " is created as "Pellum", and a path through "Pellum. " would lead nowhere. The name is
// taken as Windows will create it.
std::optional<std::wstring> asCreated(std::wstring name)
{
    name.erase(name.find_last_not_of(L". ") + 1);
    if (name.empty())
        return std::nullopt;
    return name;
}

// US English with the Windows Latin-1 code page first, then with Unicode.
std::optional<std::wstring> folderName(const std::vector<BYTE> &info, std::wstring_view name)
{
    auto value = stringValue(info, L"040904e4", name);
    if (!value)
        value = stringValue(info, L"040904b0", name);
    if (!value)
        return std::nullopt;
    const std::optional<std::wstring> cleaned = cleanFolderName(*value);
    if (!cleaned)
        return std::nullopt;
    return asCreated(*cleaned);
}

} // namespace

fs::path appSupportDir()
{
    const fs::path executable = executablePath();
    const std::vector<BYTE> info = versionInfo(executable);

    fs::path folder = roamingAppData();
    if (const auto company = folderName(info, L"CompanyName"))
        folder /= *company;
    folder /= folderName(info, L"ProductName").value_or(executable.stem().wstring());

    if (folder.native().size() > maxPathLength)
        throw AppSupportDirError("The per-user data folder's path is too long.");
    fs::create_directories(folder);
    return folder;
}

} // namespace platform
