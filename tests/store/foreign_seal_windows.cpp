#include "foreign_seal.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <wincrypt.h>

#include <memory>
#include <system_error>

namespace store_test {

namespace {

struct LocalFreeDeleter {
    void operator()(BYTE *data) const { LocalFree(data); }
};

} // namespace

// Another account's master key cannot be had in a test. Extra entropy changes the key that DPAPI
// derives in the same way, and the store's own call, which passes none, fails on it just as it fails
// on another user's file.
std::string sealForAnotherUser(std::string_view plain, const std::filesystem::path &)
{
    static BYTE entropyBytes[] = "another user";
    DATA_BLOB entropy{sizeof entropyBytes, entropyBytes};
    std::string copy(plain);
    copy.push_back('\0'); // DPAPI wants a pointer even for empty input
    DATA_BLOB input{static_cast<DWORD>(plain.size()), reinterpret_cast<BYTE *>(copy.data())};
    DATA_BLOB output{};
    if (!CryptProtectData(&input, nullptr, &entropy, nullptr, nullptr, 0, &output))
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CryptProtectData");
    const std::unique_ptr<BYTE, LocalFreeDeleter> owned(output.pbData);
    return {reinterpret_cast<const char *>(owned.get()), output.cbData};
}

} // namespace store_test
