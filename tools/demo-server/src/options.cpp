#include "options.h"

#include <charconv>
#include <stdexcept>

namespace demo {
namespace {

int parse_port(const std::string &text)
{
    int port = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    if (error != std::errc() || end != text.data() + text.size() || port < 0 || port > 65535)
        throw std::invalid_argument("--port needs a number from 0 to 65535, not \"" + text + "\"");
    return port;
}

} // namespace

Options parse_options(const std::vector<std::string> &args)
{
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        // Both "--name value" and "--name=value".
        std::string name = arg;
        std::optional<std::string> value;
        if (const auto equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
            name = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[i + 1];
            ++i;
        }
        if (name != "--port" && name != "--database" && name != "--logo" && name != "--admin-password")
            throw std::invalid_argument("unknown option \"" + arg + "\"");
        if (!value)
            throw std::invalid_argument(name + " needs a value");
        if (name == "--port")
            options.port = parse_port(*value);
        else if (name == "--database")
            options.database = *value;
        else if (name == "--logo")
            options.logo = *value;
        else
            options.admin_password = *value;
    }
    if (options.admin_password && options.admin_password->empty())
        throw std::invalid_argument("--admin-password must not be empty");
    return options;
}

std::string usage()
{
    return "Usage: pellum-demo-server [--port N] [--database FILE] [--logo PNG] [--admin-password TEXT]\n"
           "  --port            port on 127.0.0.1 (default 8787; 0 picks a free one)\n"
           "  --database        SQLite file, created and seeded when new (default ./pellum-demo.sqlite)\n"
           "  --logo            PNG served as the terminals' logo (default: the client's "
           "assets/images/logo.png)\n"
           "  --admin-password  admin portal password; PELLUM_DEMO_ADMIN_PASSWORD in the environment keeps "
           "it\n"
           "                    out of the process list; without either a random one is printed at start\n";
}

} // namespace demo
