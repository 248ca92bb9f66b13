#include "file_faults.h"

#include <cerrno>
#include <csignal>
#include <random>
#include <string_view>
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

// mkostemp() fills the name's last six characters with letters and digits.
fs::path temporaryFileName(const fs::path &file)
{
    constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 random(std::random_device{}());
    std::string name = file.filename().string() + '.';
    for (int i = 0; i < 6; ++i)
        name += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
    return file.parent_path() / name;
}

} // namespace store_test
