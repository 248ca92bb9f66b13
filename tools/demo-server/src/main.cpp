#include "auth/pin.h"
#include "auth/secret.h"
#include "context.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/seed.h"
#include "http/bounded_post.h"
#include "http/http_server.h"
#include "http/server_setup.h"
#include "options.h"
#include "routes/routes.h"
#include "shutdown.h"

#include <httplib.h>
#include <sodium.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace {

using namespace demo;

std::string read_file(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The password and whether it was generated here (only a generated one is printed).
std::pair<std::string, bool> admin_password(const Options &options)
{
    if (options.admin_password)
        return {*options.admin_password, false};
    if (const char *from_environment = std::getenv("PELLUM_DEMO_ADMIN_PASSWORD");
        from_environment != nullptr && *from_environment != '\0')
        return {from_environment, false};
    return {random_hex(12), true};
}

int bind(HttpServer &server, int port)
{
    const int bound = server.bind_loopback(port);
    if (bound <= 0)
        throw std::runtime_error("cannot listen on 127.0.0.1 (is the port in use?)");
    return bound;
}

void print_banner(const Options &options, bool seeded, int port, const std::pair<std::string, bool> &password)
{
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    std::cout << "Pellum demo server\n"
              << "  Database: " << options.database.string()
              << (seeded ? " (new, seeded with demo data)" : "") << "\n  Demo employees (code / PIN):\n";
    for (const DemoLogin &login : demo_logins())
        std::cout << "    " << login.code << " / " << login.pin << "  " << login.name << ", "
                  << login.designation << '\n';
    std::cout << "  Admin page: " << base << "/admin\n";
    if (password.second)
        std::cout << "  Admin password: " << password.first << '\n';
    else
        std::cout << "  Admin password: as given by --admin-password or PELLUM_DEMO_ADMIN_PASSWORD\n";
    std::cout << "Listening on " << base << std::endl;
}

int run(const Options &options)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    const std::string logo = read_file(options.logo);
    Database database(options.database);
    bool seeded = false;
    {
        auto session = database.session();
        create_schema(session);
        seeded = seed_if_empty(session);
    }
    const auto password = admin_password(options);

    HttpServer server;
    configure_server(server);
    const int port = bind(server, options.port);
    Throttle login_throttle(options.lockout);
    Throttle admin_throttle(options.lockout);
    AdminSessions admin_sessions(options.token_lifetime);
    const Context context{database,
                          logo,
                          password.first,
                          port,
                          hash_pin(random_hex(16)),
                          options.token_lifetime,
                          login_throttle,
                          admin_throttle,
                          admin_sessions};
    add_device_routes(server, context);
    add_session_routes(server, context);
    add_attendance_routes(server, context);
    add_leave_routes(server, context);
    add_announcement_routes(server, context);
    add_admin_routes(server, context);
    refuse_other_posts(server);

    print_banner(options, seeded, port, password);
    const StopOnSignal stop_on_signal(server);
    if (!server.listen_after_bind())
        throw std::runtime_error("the server stopped accepting connections");
    std::cout << "Stopped." << std::endl;
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    try {
        options = parse_options({argv + 1, argv + argc});
    } catch (const std::invalid_argument &error) {
        std::cerr << "pellum-demo-server: " << error.what() << '\n' << usage();
        return 2;
    }
    if (options.help) {
        std::cout << usage();
        return EXIT_SUCCESS;
    }
    try {
        return run(options);
    } catch (const std::exception &error) {
        std::cerr << "pellum-demo-server: " << error.what() << std::endl;
        return EXIT_FAILURE;
    }
}
