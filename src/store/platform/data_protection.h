#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// Encryption failed; code() holds the operating system's error code.
class ProtectError : public std::system_error {
public:
    using std::system_error::system_error;
};

/// The bytes cannot be decrypted by this user: damaged, sealed by someone else, or the key is gone.
class UnprotectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Encrypts bytes so that only the current OS user can decrypt them. On systems without a
/// per-user data-protection service the key lives in `folder`, which is created if missing.
[[nodiscard]] std::string protect(std::string_view plain, const std::filesystem::path &folder);

/// Decrypts bytes made by protect() with the same folder. Throws UnprotectError when they cannot be
/// decrypted; any other exception means the key could not be read.
[[nodiscard]] std::string unprotect(std::string_view sealed, const std::filesystem::path &folder);

} // namespace platform
