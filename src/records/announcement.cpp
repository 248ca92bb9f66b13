/*
 * Reads notices from JSON, leaving the walk over the array to recordsOf.
 */
#include "records/announcement.h"

#include "records/record_list.h"

Announcement Announcement::fromJson(const Json &object)
{
    json::requireObject(object, "An announcement");
    Announcement announcement;
    // Members are checked in this order, so the first bad one decides which failure is raised.
    announcement.m_title = json::requiredText(object, "title");
    announcement.m_description = json::requiredText(object, "description");
    (void)json::requiredDate(object, "updated_at");
    return announcement;
}

QList<std::shared_ptr<const Announcement>> Announcement::fromList(const Json &array)
{
    return recordsOf<Announcement>(array, "\"announcements\"");
}
