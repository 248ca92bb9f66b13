/*
 * Declares the announcement record and its two database operations, which run inside the caller's
 * Session.
 */
#pragma once

#include "db/database.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace demo {

struct Announcement {
    std::int64_t id;
    std::string title;
    std::string description;
    std::string updated_at; // YYYY-MM-DDTHH:MM:SS.000000Z
};

// The stamp is stored as given, so the caller must pass the form shown above for the listing order
// to hold.
void insert_announcement(Session &session, std::string_view title, std::string_view description,
                         std::string_view updated_at);

/// Most recently updated first.
std::vector<Announcement> list_announcements(Session &session);

} // namespace demo
