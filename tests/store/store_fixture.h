#pragma once

#include "store/secure_store.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace store_test {

/// A store in a folder of its own that does not exist yet.
class StoreTest : public testing::Test {
protected:
    [[nodiscard]] std::filesystem::path folder() const { return m_temp.path() / "store"; }
    [[nodiscard]] std::filesystem::path file() const { return folder() / SecureStore::fileName; }
    /// The store, telling notices() what it does besides its work.
    [[nodiscard]] SecureStore store() const
    {
        return SecureStore(folder(), [this](const std::string &line) { m_notices.push_back(line); });
    }
    [[nodiscard]] const std::filesystem::path &scratch() const { return m_temp.path(); }
    [[nodiscard]] const std::vector<std::string> &notices() const { return m_notices; }

    /// Temporary files of earlier writes: names that start with the store's file name and a dot,
    /// other than files set aside.
    [[nodiscard]] std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        for (const std::string &name : namesStartingWith(std::string(SecureStore::fileName) + '.')) {
            if (!name.starts_with(setAsidePrefix()))
                names.push_back(name);
        }
        return names;
    }

    /// Unreadable store files kept for an administrator.
    [[nodiscard]] std::vector<std::string> setAside() const { return namesStartingWith(setAsidePrefix()); }

private:
    [[nodiscard]] static std::string setAsidePrefix()
    {
        return std::string(SecureStore::fileName) + ".unreadable-";
    }

    [[nodiscard]] std::vector<std::string> namesStartingWith(const std::string &prefix) const
    {
        std::vector<std::string> names;
        for (const auto &entry : std::filesystem::directory_iterator(folder())) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix))
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder m_temp;
    mutable std::vector<std::string> m_notices;
};

} // namespace store_test
