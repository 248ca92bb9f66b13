/*
 * Stores and lists announcements through a Session that the caller already holds.
 */
#include "db/announcements.h"

namespace demo {

void insert_announcement(Session &session, std::string_view title, std::string_view description,
                         std::string_view updated_at)
{
    session.prepare("INSERT INTO announcements (title, description, updated_at) VALUES (?1, ?2, ?3)")
        .bind(1, title)
        .bind(2, description)
        .bind(3, updated_at)
        .run();
}

std::vector<Announcement> list_announcements(Session &session)
{
    // Sorting the stamps as text gives time order because they share one fixed-width form; the id
    // settles ties, with the higher one first.
    auto statement = session.prepare(
        "SELECT id, title, description, updated_at FROM announcements ORDER BY updated_at DESC, id DESC");
    std::vector<Announcement> announcements;
    // Result columns count from 0, while bound parameters count from 1.
    while (statement.step())
        announcements.push_back(
            {statement.integer(0), statement.text(1), statement.text(2), statement.text(3)});
    return announcements;
}

} // namespace demo
