#pragma once

#include "support/app_window.h"
#include "support/fake_server.h"

#include <nlohmann/json.hpp>

#include <string>

namespace test {

/// The employee record of a login answer: code 1023, with `name` and `designation` (any JSON, so
/// that a test can send what a server should not).
[[nodiscard]] nlohmann::json employeeRecord(const std::string &name = "Asha Rao",
                                            const nlohmann::json &designation = "Clerk");

/// The server's answer to a successful login of `employee`, with today's `attendance`.
[[nodiscard]] std::string loginAnswer(const nlohmann::json &employee = employeeRecord(),
                                      const nlohmann::json &attendance = nlohmann::json::array());

/// Answers logins with `answer`, logs employee 1023 in through the session controller and waits
/// until the dashboard shows, its transition ended.
void logIn(AppWindow &w, FakeServer &server, const std::string &answer = loginAnswer());

} // namespace test
