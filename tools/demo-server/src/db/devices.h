#pragma once

#include "db/database.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

struct Device {
    std::string code;
    std::optional<std::string> name; // set once an administrator registered the code
    std::string first_seen;
    std::string last_seen;
};

/// Unregistered codes kept for the admin page; codes cost a client nothing, so the oldest seen go first.
constexpr std::size_t max_unregistered_devices = 100;

/// Notes that a terminal with this code has contacted the server.
void record_device_contact(Session &session, std::string_view code, std::string_view now);

/// The registered name, or nothing when the code is not registered.
std::optional<std::string> registered_device_name(Session &session, std::string_view code);

void register_device(Session &session, std::string_view code, std::string_view name, std::string_view now);

/// Most recently seen first.
std::vector<Device> list_devices(Session &session);

} // namespace demo
