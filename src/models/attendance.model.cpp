/*
 * Reads attendance entries from JSON, refusing a wrong shape with an exception that names the type
 * found; the list reader hands each element to the single-entry reader.
 */
#include "models/attendance.model.h"

#include <stdexcept>
#include <string>

Attendance Attendance::fromJson(const Json &object)
{
    if (!object.is_object())
        throw std::invalid_argument(std::string("An attendance entry must be an object, got ") +
                                    object.type_name());
    (void)json::optionalDate(object, "date");
    Attendance attendance;
    attendance.m_checkInTime = json::optionalDate(object, "check_in_time");
    attendance.m_checkOutTime = json::optionalDate(object, "check_out_time");
    return attendance;
}

QList<Attendance> Attendance::fromList(const Json &array)
{
    // Null counts as no entries and must be let through before the array test, which would refuse
    // it as it does an object or a number.
    if (array.is_null())
        return {};
    if (!array.is_array())
        throw std::invalid_argument(std::string("\"attendance\" must be an array, got ") + array.type_name());
    QList<Attendance> entries;
    entries.reserve(static_cast<qsizetype>(array.size()));
    for (const Json &element : array)
        entries.append(fromJson(element));
    return entries;
}
