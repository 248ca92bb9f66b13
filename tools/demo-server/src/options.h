#pragma once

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
    bool help = false;
};

/// Reads the command line; throws std::invalid_argument with a readable text on a bad one.
Options parse_options(const std::vector<std::string> &args);

/// The usage text printed for --help and after a bad command line.
std::string usage();

} // namespace demo
