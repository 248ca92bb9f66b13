/*
 * Encrypts and decrypts through DPAPI under the current user's credentials, so no key file is kept
 * and the folder argument is ignored. Both directions wrap the input with blobOf(), which borrows
 * the caller's bytes, and hand the buffer that DPAPI allocates to takeBlob(), which copies and
 * frees it.
 */
#include "store/platform/data_protection.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <wincrypt.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// DPAPI allocates its output with LocalAlloc, so delete or free() would be the wrong release.
struct LocalFreeDeleter {
    void operator()(BYTE *data) const { LocalFree(data); }
};

// DPAPI refuses a null pointer even for empty input.
DATA_BLOB blobOf(std::string_view bytes)
{
    static BYTE empty = 0;
    // The blob's size field is a DWORD; a longer input would be silently cut by the cast below.
    if (bytes.size() > std::numeric_limits<DWORD>::max())
        throw std::length_error("The secure store is too large.");
    return {static_cast<DWORD>(bytes.size()),
            bytes.empty() ? &empty : reinterpret_cast<BYTE *>(const_cast<char *>(bytes.data()))};
}

std::string takeBlob(DATA_BLOB blob)
{
    // Takes ownership before the copy, so the buffer is freed even if allocating the string
    // throws.
    const std::unique_ptr<BYTE, LocalFreeDeleter> owned(blob.pbData);
    return {reinterpret_cast<const char *>(owned.get()), blob.cbData};
}

} // namespace

std::string protect(std::string_view plain, const std::filesystem::path &)
{
    DATA_BLOB input = blobOf(plain);
    DATA_BLOB output{};
    if (!CryptProtectData(&input, nullptr, nullptr, nullptr, nullptr, 0, &output))
        throw ProtectError(static_cast<int>(GetLastError()), std::system_category(),
                           "CryptProtectData failed");
    return takeBlob(output);
}

std::string unprotect(std::string_view sealed, const std::filesystem::path &)
{
    DATA_BLOB input = blobOf(sealed);
    DATA_BLOB output{};
    // Each failure of this call becomes UnprotectError, the type on which the store's load() sets
    // the file aside.
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, 0, &output))
        throw UnprotectError("The secure store cannot be decrypted for this user (CryptUnprotectData error " +
                             std::to_string(GetLastError()) + ").");
    return takeBlob(output);
}

} // namespace platform
