#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace store_test {

/// `plain` sealed as another OS user's store would be: bytes that this user's protector cannot open.
/// `scratch` is a folder of the test's own that the sealing may use.
[[nodiscard]] std::string sealForAnotherUser(std::string_view plain, const std::filesystem::path &scratch);

} // namespace store_test
