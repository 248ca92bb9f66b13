#include "routes/routes.h"

#include "clock.h"
#include "db/devices.h"
#include "http/guards.h"
#include "http/json_io.h"

namespace demo {
namespace {

constexpr const char *logo_path = "/assets/logo.png";

/// A terminal asks these on its registration screen: the contact is what the admin page lists.
std::string registered_name(const Context &context, const httplib::Request &request)
{
    const std::string code = device_code(request);
    auto session = context.database.session();
    record_device_contact(session, code, local_now().date_time);
    const auto name = registered_device_name(session, code);
    if (!name)
        throw HttpError(404, "This device is not registered.");
    return *name;
}

} // namespace

void add_device_routes(httplib::Server &server, const Context &context)
{
    server.Get("/api/device-info", [&context](const httplib::Request &request, httplib::Response &response) {
        const std::string name = registered_name(context, request);
        reply(response, 200, {{"message", "This device is registered as " + name + "."}});
    });

    server.Get("/api/device-logo", [&context](const httplib::Request &request, httplib::Response &response) {
        registered_name(context, request);
        const std::string url = "http://127.0.0.1:" + std::to_string(context.port) + logo_path;
        reply(response, 200, {{"image_url", url}});
    });

    // Image views fetch without the terminal's headers, so the logo itself is public.
    server.Get(logo_path, [&context](const httplib::Request &, httplib::Response &response) {
        response.set_content(context.logo_png, "image/png");
    });
}

} // namespace demo
