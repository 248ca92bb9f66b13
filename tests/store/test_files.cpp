/*
 * Gives the store tests a temporary folder of their own and whole-file reads and writes that
 * throw, so that a broken setup is not mistaken for a fault of the store.
 */
#include "test_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace store_test {

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_path = fs::temp_directory_path() / ("pellum-store-test-" + std::to_string(random()));
        // False means that the name is already taken, so another number is tried; other failures
        // throw.
        if (fs::create_directory(m_path))
            return;
    }
    throw std::runtime_error("Cannot create a temporary folder in " + fs::temp_directory_path().string());
}

TempFolder::~TempFolder()
{
    // A destructor must not throw, so the failure is reported to GoogleTest instead.
    std::error_code error;
    fs::remove_all(m_path, error);
    if (error)
        ADD_FAILURE() << "Cannot remove " << m_path << ": " << error.message();
}

std::string readBytes(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The iterators leave the stream's state alone, so an empty file passes and one that did not
    // open throws.
    if (!in)
        throw std::runtime_error("Cannot read " + file.string());
    return bytes;
}

void writeBytes(const fs::path &file, std::string_view bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a late write error shows in the check below.
    out.close();
    if (!out)
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace store_test
