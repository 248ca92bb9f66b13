#include "store/platform/data_protection.h"

#include <sodium.h>

#include <array>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Only the owner of the key can read it, so only that OS user can decrypt, as with DPAPI on Windows.
constexpr char keyFileName[] = "pellum_store.key";
constexpr std::size_t overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    [[nodiscard]] int get() const { return m_fd; }

private:
    int m_fd;
};

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

void initSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error("libsodium cannot be initialised.");
}

// The folder keeps the key, so a folder made here is private to the user.
void createPrivateFolder(const fs::path &folder)
{
    if (folder.has_parent_path())
        fs::create_directories(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw fs::filesystem_error("Cannot create the folder of the secure store", folder, lastError());
}

// The key, or nothing when its file is missing or does not hold a key. A link in its place holds
// none: whoever can point it elsewhere could choose the key.
std::optional<Key> readKey(const fs::path &path)
{
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ELOOP)
            return std::nullopt;
        throw fs::filesystem_error("Cannot read the key of the secure store", path, lastError());
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw fs::filesystem_error("Cannot read the key of the secure store", path, lastError());
    if (static_cast<std::size_t>(status.st_size) != Key().size())
        return std::nullopt;
    Key key{};
    const ssize_t length = ::read(file.get(), key.data(), key.size());
    if (length < 0)
        throw fs::filesystem_error("Cannot read the key of the secure store", path, lastError());
    if (static_cast<std::size_t>(length) != key.size())
        return std::nullopt;
    return key;
}

// Replaces a missing or damaged key; nothing sealed with a damaged key can be opened anyway. Whatever
// is in its place goes first, a link included, and the new file is made only where nothing is, so the
// key is never written through a link to a file elsewhere.
Key createKey(const fs::path &path)
{
    Key key{};
    randombytes_buf(key.data(), key.size());
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw ProtectError(lastError(), "Cannot replace the key of the secure store");
    const FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0)
        throw ProtectError(lastError(), "Cannot create the key of the secure store");
    const ssize_t written = ::write(file.get(), key.data(), key.size());
    if (written < 0)
        throw ProtectError(lastError(), "Cannot write the key of the secure store");
    if (static_cast<std::size_t>(written) != key.size())
        throw ProtectError(std::make_error_code(std::errc::no_space_on_device),
                           "Cannot write the key of the secure store");
    if (::fsync(file.get()) != 0)
        throw ProtectError(lastError(), "Cannot flush the key of the secure store");
    return key;
}

const unsigned char *bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char *>(text.data());
}

} // namespace

std::string protect(std::string_view plain, const fs::path &folder)
{
    initSodium();
    createPrivateFolder(folder);
    const fs::path keyPath = folder / keyFileName;
    const std::optional<Key> stored = readKey(keyPath);
    const Key key = stored ? *stored : createKey(keyPath);
    std::string sealed(overhead + plain.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    if (crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, bytes(plain), plain.size(), nonce,
                              key.data()) != 0)
        throw ProtectError(std::make_error_code(std::errc::invalid_argument),
                           "Cannot encrypt the secure store");
    return sealed;
}

std::string unprotect(std::string_view sealed, const fs::path &folder)
{
    initSodium();
    if (sealed.size() < overhead)
        throw UnprotectError("The secure store cannot be decrypted: it is too short.");
    const std::optional<Key> key = readKey(folder / keyFileName);
    if (!key)
        throw UnprotectError("The secure store cannot be decrypted: its key is missing or damaged.");
    std::string plain(sealed.size() - overhead, '\0');
    const unsigned char *nonce = bytes(sealed);
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key->data()) != 0)
        throw UnprotectError("The secure store cannot be decrypted with this user's key.");
    return plain;
}

} // namespace platform
