#pragma once

#include <filesystem>
#include <system_error>
#include <vector>

/// Removes the temporary files that killed writes left beside the store's `file`: each holds a whole
/// copy of the store as it was then, a token deleted since included. Returns, with the reason, those
/// that could not be removed; a missing folder has none.
[[nodiscard]] std::vector<std::filesystem::filesystem_error>
removeLeftovers(const std::filesystem::path &file);

/// Renames the store's `file` to its own name followed by ".unreadable-" and the time in UTC
/// (20240908T153012Z, then "-2", "-3" … when that name is taken), so that an administrator can still
/// recover what it holds. Returns the new path; sets `error` and returns nothing when it cannot.
[[nodiscard]] std::filesystem::path setAside(const std::filesystem::path &file, std::error_code &error);
