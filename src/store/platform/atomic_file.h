#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Replaces `target` with `bytes` so that it is always either the old file or the new one, whole:
/// the bytes go to a temporary file beside it, reach the disk, and that file is renamed over the
/// target. Throws std::filesystem::filesystem_error with the system's error code on failure, leaving
/// the target as it was and no temporary file behind. The target's folder must exist.
void writeFileAtomically(const std::filesystem::path &target, std::string_view bytes);

/// Whether `candidate` is named as the temporary files that writeFileAtomically() makes beside
/// `target`. One that a killed process left behind holds a whole copy of what it was writing.
[[nodiscard]] bool isTemporaryFileOf(const std::filesystem::path &target,
                                     const std::filesystem::path &candidate);

} // namespace platform
