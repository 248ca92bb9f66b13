/*
 * Turns the command line into an Options value that starts with the defaults and is overwritten by
 * what the arguments name. parse_options splits an argument into name and value, checks the name,
 * and hands ports and durations to the two parsers above it. Refusals are std::invalid_argument
 * with a text fit to show the user, which main prints before the usage.
 */
#include "options.h"

#include <charconv>
#include <stdexcept>

namespace demo {
namespace {

int parse_port(const std::string &text)
{
    int port = -1;
    // from_chars accepts no leading space or plus sign and reports overflow as an error. It stops
    // quietly at the first other character, so the comparison of end is what refuses "80x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        throw std::invalid_argument("--port needs a number from 0 to 65535, not \"" + text + "\"");
    return port;
}

/// A positive whole number of seconds, minutes or hours: "30s", "15m", "12h".
std::chrono::seconds parse_duration(const std::string &name, const std::string &text)
{
    const std::invalid_argument bad(name + " needs a duration such as 30s, 15m or 12h, not \"" + text + "\"");
    // The shortest duration is one digit and a unit.
    if (text.size() < 2)
        throw bad;
    long long count = 0;
    // The last character is the unit and the rest must be digits: "15m" gives count 15 and unit
    // 'm', while "15" is read as 1 with the unit '5' and refused below.
    const char *digits_end = text.data() + text.size() - 1;
    const auto [end, error] = std::from_chars(text.data(), digits_end, count);
    // The upper bound keeps the conversion to seconds far from overflow: 1,000,000 hours are
    // 3,600,000,000 seconds.
    if (error != std::errc() || end != digits_end || count <= 0 || count > 1'000'000)
        throw bad;
    switch (text.back()) {
    case 's':
        return std::chrono::seconds(count);
    // The return type converts the count to seconds, so 15m becomes 900.
    case 'm':
        return std::chrono::minutes(count);
    case 'h':
        return std::chrono::hours(count);
    default:
        throw bad;
    }
}

} // namespace

Options parse_options(const std::vector<std::string> &args)
{
    Options options;
    // A repeated option overwrites the earlier value. --help does not end the loop, so a bad
    // argument after it is still an error.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        // Both "--name value" and "--name=value".
        std::string name = arg;
        std::optional<std::string> value;
        // The split is at the first '=', so "--admin-password=a=b" gives "a=b", and "--port="
        // gives an empty value, not a missing one.
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like: in "--port --help" the value is
            // "--help", which parse_port refuses.
            value = args[i + 1];
            ++i;
        }
        // Checked before the value, so a mistyped last option is reported as unknown and not as
        // lacking a value. The final else below relies on this check: only --admin-password can
        // reach it.
        if (name != "--port" && name != "--database" && name != "--logo" && name != "--admin-password" &&
            name != "--token-lifetime" && name != "--lockout")
            throw std::invalid_argument("unknown option \"" + arg + "\"");
        if (!value)
            throw std::invalid_argument(name + " needs a value");
        if (name == "--port")
            options.port = parse_port(*value);
        else if (name == "--database")
            options.database = *value;
        else if (name == "--logo")
            options.logo = *value;
        else if (name == "--token-lifetime")
            options.token_lifetime = parse_duration(name, *value);
        else if (name == "--lockout")
            options.lockout = parse_duration(name, *value);
        else
            options.admin_password = *value;
    }
    // Leaving the option out is fine, as admin_password in main.cpp then looks elsewhere; giving
    // it empty is an error.
    if (options.admin_password && options.admin_password->empty())
        throw std::invalid_argument("--admin-password must not be empty");
    return options;
}

std::string usage()
{
    return "Usage: pellum-demo-server [--port N] [--database FILE] [--logo PNG] [--admin-password TEXT]\n"
           "                          [--token-lifetime DURATION] [--lockout DURATION]\n"
           "  --port            port on 127.0.0.1 (default 8787; 0 picks a free one)\n"
           "  --database        SQLite file, created and seeded when new (default ./pellum-demo.sqlite)\n"
           "  --logo            PNG served as the terminals' logo (default: the client's "
           "assets/images/logo.png)\n"
           "  --admin-password  admin portal password; PELLUM_DEMO_ADMIN_PASSWORD in the environment keeps "
           "it\n"
           "                    out of the process list; without either a random one is printed at start\n"
           "  --token-lifetime  how long an employee's login and an admin page session last (default 12h)\n"
           "  --lockout         wait after five failed logins in a row, doubled after each further failure "
           "up to\n"
           "                    15m (default 30s); counted per employee code, terminal and admin client "
           "address\n";
}

} // namespace demo
