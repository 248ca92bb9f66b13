// The secure store's cost: one write (encrypted, written to a temporary file, synced, renamed over
// the file, folder synced) and one read (read, decrypted, decoded), each beside the bare file
// operations that any atomic, synced write and any read of the same number of bytes must pay.
// Prints one line per sample: "<what> <ms>".
#include "store/secure_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

using Clock = std::chrono::steady_clock;

void check(bool ok, const char *what)
{
    if (!ok)
        throw std::system_error(errno, std::generic_category(), what);
}

void syncPath(const std::filesystem::path &path, int flags)
{
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    check(fd >= 0, "open");
    check(::fsync(fd) == 0, "fsync");
    ::close(fd);
}

// The floor of a write: the same bytes to a temporary file, synced, renamed, folder synced.
void bareWrite(const std::filesystem::path &target, const std::string &bytes)
{
    const std::filesystem::path temporary = target.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    check(fd >= 0, "open");
    check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
    check(::fsync(fd) == 0, "fsync");
    ::close(fd);
    check(::rename(temporary.c_str(), target.c_str()) == 0, "rename");
    syncPath(target.parent_path(), O_RDONLY | O_DIRECTORY);
}

std::string bareRead(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <typename Work> void sample(const char *what, Work work)
{
    const auto start = Clock::now();
    work();
    const std::chrono::duration<double, std::milli> took = Clock::now() - start;
    std::printf("%s %.4f\n", what, took.count());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER SAMPLES\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int samples = std::atoi(argv[2]);
    try {
        std::filesystem::create_directories(folder / "store");
        std::filesystem::create_directories(folder / "bare");
        const SecureStore store(folder / "store");
        // What a session stores: a device code, a token and the employee's record.
        store.set("device_code", std::string(26, '0'));
        store.set("employee", std::string(400, 'e'));
        const std::string token(64, 't');
        store.set(SecureStore::tokenKey, token);
        const std::string bytes = bareRead(store.filePath());
        const std::filesystem::path bareFile = folder / "bare" / "file.dat";
        bareWrite(bareFile, bytes);

        for (int i = 0; i < samples; ++i) {
            sample("store-write", [&] { store.set(SecureStore::tokenKey, token); });
            sample("bare-write", [&] { bareWrite(bareFile, bytes); });
            sample("store-read", [&] {
                if (store.get(SecureStore::tokenKey) != token)
                    throw std::runtime_error("the store read back something else");
            });
            sample("bare-read", [&] {
                if (bareRead(bareFile).size() != bytes.size())
                    throw std::runtime_error("the bare read came short");
            });
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "The store benchmark failed: %s\n", failure.what());
        return 1;
    }
    return 0;
}
