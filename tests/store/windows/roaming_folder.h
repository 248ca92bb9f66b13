/*
 * Asks the Windows shell for the folder and throws when it cannot say.
 */
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace store_test {

/// The current user's roaming application-data folder.
inline std::filesystem::path roamingAppData()
{
    PWSTR raw = nullptr;
    const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &raw);
    // Takes ownership before the result is checked, because the shell's buffer has to be freed
    // even when the call fails.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(raw, &CoTaskMemFree);
    if (FAILED(result))
        throw std::runtime_error("SHGetKnownFolderPath(FOLDERID_RoamingAppData) failed");
    return owned.get();
}

} // namespace store_test
