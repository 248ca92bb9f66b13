#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace demo {

struct Options {
    int port = 8787; // 0 picks a free port
    std::filesystem::path database = "pellum-demo.sqlite";
    std::filesystem::path logo = PELLUM_DEMO_DEFAULT_LOGO;
    std::optional<std::string> admin_password;
    /// How long an employee's access token and an admin page session last.
    std::chrono::seconds token_lifetime = std::chrono::hours(12);
    /// The first wait after five failed logins in a row; it doubles with each further failure.
    std::chrono::seconds lockout = std::chrono::seconds(30);
    bool help = false;
};

/// Reads the command line; throws std::invalid_argument with a readable text on a bad one.
Options parse_options(const std::vector<std::string> &args);

/// The usage text printed for --help and after a bad command line.
std::string usage();

} // namespace demo
