/*
 * Reads attendance entries from JSON, checking the shape before any member is read; the list
 * reader relies on the single-entry reader for each element.
 */
#include "records/attendance.h"

Attendance Attendance::fromJson(const Json &object)
{
    json::requireObject(object, "An attendance entry");
    (void)json::optionalDate(object, "date");
    Attendance attendance;
    attendance.m_checkInTime = json::optionalDate(object, "check_in_time");
    attendance.m_checkOutTime = json::optionalDate(object, "check_out_time");
    return attendance;
}

QList<Attendance> Attendance::fromList(const Json &array)
{
    // Tested ahead of requireArray so that null means no entries.
    if (array.is_null())
        return {};
    json::requireArray(array, "\"attendance\"");
    QList<Attendance> entries;
    entries.reserve(static_cast<qsizetype>(array.size()));
    for (const Json &element : array)
        entries.append(fromJson(element));
    return entries;
}
