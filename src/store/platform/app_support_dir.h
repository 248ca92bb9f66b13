#pragma once

#include <filesystem>
#include <stdexcept>

namespace platform {

/// The per-user application-support folder cannot be determined.
class AppSupportDirError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The per-user application-support folder of this application, created with any missing parents.
/// Throws AppSupportDirError when it cannot be determined, std::system_error when it cannot be created.
[[nodiscard]] std::filesystem::path appSupportDir();

} // namespace platform
