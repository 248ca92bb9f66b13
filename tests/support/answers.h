#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace test {

/// The employee of the shared login answer (tests/data/login_answer.json): Asha Rao, code 1023, a
/// clerk.
[[nodiscard]] nlohmann::json employeeRecord();

/// That employee with `name` and `designation` (any JSON, so that a test can send what a server
/// should not).
[[nodiscard]] nlohmann::json employeeRecord(const std::string &name, const nlohmann::json &designation);

/// The server's answer to a successful login of `employee`, with today's `attendance`; by default
/// the shared login answer as it stands.
[[nodiscard]] std::string loginAnswer(const nlohmann::json &employee = employeeRecord(),
                                      const nlohmann::json &attendance = nlohmann::json::array());

/// The shared list of announcements (tests/data/announcements.json), its one announcement titled
/// `title`.
[[nodiscard]] std::string announcementsAnswer(const std::string &title);

/// The shared list of leave requests (tests/data/leave_requests.json), its one request with `remark`
/// and `status`.
[[nodiscard]] std::string leaveRequestsAnswer(const std::string &remark,
                                              const std::string &status = "pending");

} // namespace test
