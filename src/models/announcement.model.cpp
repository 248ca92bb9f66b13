/*
 * Turns the JSON of published notices into shared, read-only records: the list reader checks the
 * array, then passes each element to the single reader, so an exception from one element leaves
 * the caller with no list.
 */
#include "models/announcement.model.h"

Announcement Announcement::fromJson(const Json &object)
{
    json::requireObject(object, "An announcement");
    Announcement announcement;
    announcement.m_title = json::requiredText(object, "title");
    announcement.m_description = json::requiredText(object, "description");
    (void)json::requiredDate(object, "updated_at");
    return announcement;
}

QList<std::shared_ptr<const Announcement>> Announcement::fromList(const Json &array)
{
    json::requireArray(array, "\"announcements\"");
    QList<std::shared_ptr<const Announcement>> announcements;
    // Reserved up front so that the appends need not reallocate.
    announcements.reserve(static_cast<qsizetype>(array.size()));
    for (const Json &element : array)
        announcements.append(std::make_shared<const Announcement>(fromJson(element)));
    return announcements;
}
