#include "store/secure_store.h"

#include "store/platform/atomic_file.h"
#include "store/platform/data_protection.h"
#include "store/side_files.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace {

namespace fs = std::filesystem;
using Entries = nlohmann::ordered_json;

// A write that fails is tried again briefly, so that a passing lock (a virus scanner, a backup) does
// not lose it, and a lasting fault fails the write instead of keeping the caller waiting.
constexpr int writeAttempts = 3;
constexpr std::chrono::milliseconds retryPause{50};

enum class Use { read, write };

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        char32_t codePoint = lead;
        char32_t smallest = 0;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                length = 2, codePoint = lead & 0x1F, smallest = 0x80;
            } else if ((lead & 0xF0) == 0xE0) {
                length = 3, codePoint = lead & 0x0F, smallest = 0x800;
            } else if ((lead & 0xF8) == 0xF0) {
                length = 4, codePoint = lead & 0x07, smallest = 0x10000;
            } else {
                return false;
            }
        }
        if (text.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The file's bytes, or nothing when there is no file. Throws std::system_error when it exists but
// cannot be read.
std::optional<std::string> readFile(const fs::path &file)
{
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found)
        return std::nullopt;
    if (error)
        throw fs::filesystem_error("Cannot read the secure store", file, error);

    errno = 0;
    std::ifstream in(file, std::ios::binary);
    std::string bytes;
    std::array<char, 4096> chunk{};
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    // Only a read that reached the end is whole; streams keep no error code, errno is the best guess.
    if (!in.eof())
        throw fs::filesystem_error("Cannot read the secure store", file,
                                   errno != 0 ? std::error_code(errno, std::generic_category())
                                              : std::make_error_code(std::errc::io_error));
    return bytes;
}

Entries decode(const std::string &text)
{
    if (!isValidUtf8(text))
        throw StoreFormatError("The secure store is not valid UTF-8.");
    const Entries json = Entries::parse(text);
    if (!json.is_object())
        throw StoreFormatError("JSON is not an object.");
    Entries entries = Entries::object();
    for (const auto &member : json.items()) {
        if (member.value().is_string())
            entries[member.key()] = member.value();
    }
    return entries;
}

void tell(const StoreNotice &notice, const std::string &line)
{
    if (notice)
        notice(line);
}

std::string utf8(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Called from a handler: a file that can never be read is set aside, so that the next operation starts
// from an empty store while what it held can still be recovered, and the failure goes on to the caller.
[[noreturn]] void setAsideAndRethrow(const fs::path &file, const StoreNotice &notice)
{
    std::error_code error;
    const fs::path keptAs = setAside(file, error);
    if (error)
        std::throw_with_nested(
            fs::filesystem_error("Cannot set aside the unreadable secure store", file, error));
    tell(notice, "The unreadable secure store was kept as " + utf8(keptAs));
    throw;
}

Entries load(const fs::path &folder, const fs::path &file, Use use, const StoreNotice &notice)
{
    for (const fs::filesystem_error &failure : removeLeftovers(file))
        tell(notice, failure.what());
    std::string text;
    try {
        const std::optional<std::string> sealed = readFile(file);
        if (!sealed)
            return Entries::object();
        text = platform::unprotect(*sealed, folder);
    } catch (const platform::UnprotectError &) {
        setAsideAndRethrow(file, notice);
    } catch (const std::system_error &) {
        // A read may go on as if the store were empty; a write would replace keys it cannot see.
        if (use == Use::write)
            throw;
        return Entries::object();
    }
    try {
        return decode(text);
    } catch (const StoreFormatError &) {
        setAsideAndRethrow(file, notice);
    } catch (const Entries::parse_error &) {
        setAsideAndRethrow(file, notice);
    }
}

// Atomic: the old file stays whole until the new one is on disk and has been renamed over it.
void save(const fs::path &folder, const fs::path &file, const Entries &entries)
{
    const std::string sealed = platform::protect(entries.dump(), folder);
    for (int attempt = 1;; ++attempt) {
        try {
            fs::create_directories(folder);
            platform::writeFileAtomically(file, sealed);
            return;
        } catch (const std::system_error &) {
            if (attempt == writeAttempts)
                throw;
        }
        std::this_thread::sleep_for(retryPause);
    }
}

} // namespace

SecureStore::SecureStore(std::filesystem::path folder, StoreNotice notice)
    : m_folder(std::move(folder))
    , m_notice(std::move(notice))
{
}

std::filesystem::path SecureStore::filePath() const
{
    return m_folder / fileName;
}

std::optional<std::string> SecureStore::get(const std::string &key) const
{
    const Entries entries = load(m_folder, filePath(), Use::read, m_notice);
    const auto found = entries.find(key);
    if (found == entries.end())
        return std::nullopt;
    return found->get<std::string>();
}

void SecureStore::set(const std::string &key, const std::string &value) const
{
    set({{key, value}});
}

void SecureStore::set(const std::vector<std::pair<std::string, std::string>> &values) const
{
    Entries entries = load(m_folder, filePath(), Use::write, m_notice);
    for (const auto &[key, value] : values)
        entries[key] = value;
    save(m_folder, filePath(), entries);
}

void SecureStore::deleteToken() const
{
    erase({std::string(tokenKey)});
}

void SecureStore::erase(const std::vector<std::string> &keys) const
{
    Entries entries = load(m_folder, filePath(), Use::write, m_notice);
    std::size_t erased = 0;
    for (const std::string &key : keys)
        erased += entries.erase(key);
    if (erased > 0)
        save(m_folder, filePath(), entries);
}
