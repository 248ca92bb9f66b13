#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace test {

/// The JSON file `name` of tests/data (such as "login_answer.json"), which the test support library
/// holds as a resource so that a suite finds it wherever it runs. A missing or unreadable file ends
/// the run.
[[nodiscard]] nlohmann::json fixture(std::string_view name);

} // namespace test
