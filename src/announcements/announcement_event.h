#pragma once

#include <variant>

struct LoadAnnouncements {};

using AnnouncementEvent = std::variant<LoadAnnouncements>;
