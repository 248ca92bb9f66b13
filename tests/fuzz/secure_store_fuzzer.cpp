// The secure store's loader on Linux, with a fixed key: the input is both the store's file as it is
// (nearly always refused by the decryption) and the plain text sealed with the key, so that the
// decoding behind the decryption sees every input.
#include "store/platform/data_protection.h"
#include "store/secure_store.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <stdlib.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

fs::path folder;

// Fails the run at once: without its files the target would test nothing.
void require(bool ok, const char *what)
{
    if (!ok) {
        std::cerr << "secure_store_fuzzer: cannot " << what << '\n';
        std::abort();
    }
}

void writeFile(const fs::path &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    require(out.good(), "write a file in the store's folder");
}

void removeFolder()
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

// Where the Linux protector keeps the key (data_protection_linux.cpp): were it to move, protect()
// would make a random key instead, and only reproducing a sealed input from an earlier run would fail.
void writeFixedKey()
{
    std::array<char, 32> key{};
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<char>(i * 7 + 1);
    const fs::path path = folder / "pellum_store.key";
    writeFile(path, std::string(key.data(), key.size()));
    require(::chmod(path.c_str(), 0600) == 0, "restrict the key");
}

void load(const std::string &file)
{
    writeFile(folder / SecureStore::fileName, file);
    try {
        (void)SecureStore(folder).get(SecureStore::tokenKey);
    } catch (const std::exception &) {
        // An unreadable file is deleted and reported with an exception; only a crash or a sanitizer's
        // report counts.
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::string name = (fs::temp_directory_path() / "pellum-store-fuzz-XXXXXX").string();
    require(::mkdtemp(name.data()) != nullptr, "make a temporary folder");
    folder = name;
    std::atexit(removeFolder);
    writeFixedKey();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    load(input);
    load(platform::protect(input, folder));
    return 0;
}
