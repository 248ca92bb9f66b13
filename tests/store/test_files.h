#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store_test {

/// A new, empty folder under the system's temporary folder, removed with its content when destroyed.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    [[nodiscard]] const std::filesystem::path &path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

/// All bytes of `file`. Throws when it cannot be read.
[[nodiscard]] std::string readBytes(const std::filesystem::path &file);

/// Makes `bytes` the whole content of `file`, creating its folder. Throws when it cannot.
void writeBytes(const std::filesystem::path &file, std::string_view bytes);

} // namespace store_test
