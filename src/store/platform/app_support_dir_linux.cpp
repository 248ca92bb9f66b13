#include "store/platform/app_support_dir.h"

#include "store/platform/app_identity.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <sys/stat.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// The XDG base directory rules: $XDG_DATA_HOME when set to an absolute path, else ~/.local/share.
fs::path dataHome()
{
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute())
        return xdg;
    if (const char *home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return fs::path(home) / ".local" / "share";
    throw AppSupportDirError(
        "Cannot determine the per-user data folder: neither XDG_DATA_HOME nor HOME is set.");
}

// Missing levels are made private to the user: the folder holds the key of the secure store.
void createPrivateFolders(const fs::path &folder)
{
    if (folder.empty() || fs::is_directory(folder))
        return;
    createPrivateFolders(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) == 0)
        return;
    const int error = errno;
    if (error != EEXIST || !fs::is_directory(folder)) // EEXIST also when a file is in the way
        throw fs::filesystem_error("Cannot create the per-user data folder", folder,
                                   std::error_code(error, std::generic_category()));
}

} // namespace

fs::path appSupportDir()
{
    const fs::path folder = dataHome() / companyName / productName;
    createPrivateFolders(folder);
    return folder;
}

} // namespace platform
