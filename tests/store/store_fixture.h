#pragma once

#include "store/secure_store.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace store_test {

/// A store in a folder of its own that does not exist yet.
class StoreTest : public testing::Test {
protected:
    [[nodiscard]] std::filesystem::path folder() const { return m_temp.path() / "store"; }
    [[nodiscard]] std::filesystem::path file() const { return folder() / SecureStore::fileName; }
    [[nodiscard]] SecureStore store() const { return SecureStore(folder()); }
    [[nodiscard]] const std::filesystem::path &scratch() const { return m_temp.path(); }

    /// Temporary files of earlier writes: names that start with the store's file name and a dot.
    [[nodiscard]] std::vector<std::string> leftovers() const
    {
        const std::string prefix = std::string(SecureStore::fileName) + '.';
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix))
                names.push_back(name);
        }
        return names;
    }

private:
    TempFolder m_temp;
};

} // namespace store_test
