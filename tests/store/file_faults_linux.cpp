#include "file_faults.h"

#include <cerrno>
#include <csignal>
#include <system_error>

#include <sys/resource.h>
#include <unistd.h>

namespace store_test {

namespace fs = std::filesystem;

std::optional<FileFault> makeUnreadable(const fs::path &file)
{
    if (::geteuid() == 0)
        return std::nullopt;
    const fs::perms before = fs::status(file).permissions();
    fs::permissions(file, fs::perms::none);
    return FileFault([file, before] { fs::permissions(file, before); });
}

// The limit is smaller than any sealed store, so writing the replacement fails.
FileFault makeUnreplaceable(const fs::path &)
{
    constexpr rlim_t limit = 16;
    rlimit previous{};
    if (::getrlimit(RLIMIT_FSIZE, &previous) != 0)
        throw std::system_error(errno, std::generic_category(), "getrlimit");
    rlimit limited = previous;
    limited.rlim_cur = limit;
    // Past the limit a write fails with EFBIG instead of killing the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
        throw std::system_error(errno, std::generic_category(), "setrlimit");
    return FileFault([previous, previousHandler] {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    });
}

} // namespace store_test
