/*
 * Converts an employee from and to the server's JSON and tells whether the person is checked in.
 * Reading takes the personal details from the nested "employee" object but the attendance from
 * beside it; writing produces the nested object alone, so a record written and read back has no
 * attendance and no longer counts as checked in.
 */
#include "records/employee.h"

#include "core/iso_date.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// Absent text becomes null, so its key is still written and stays distinct from an empty string.
Json textOrNull(const std::optional<QString> &text)
{
    return text ? Json(text->toStdString()) : Json(nullptr);
}

// The pattern has no time part: 08:30 on 17 May 1990 is written as 1990-05-17.
Json dateOrNull(const std::optional<QDateTime> &date)
{
    return date ? Json(iso_date::format(*date, QStringLiteral("yyyy-MM-dd")).toStdString()) : Json(nullptr);
}

} // namespace

Employee Employee::fromJson(const Json &object)
{
    // The tests run left to right, so at() is reached once the key is known to exist.
    if (!object.is_object() || !object.contains("employee") || !object.at("employee").is_object())
        throw std::invalid_argument("The answer holds no \"employee\" object.");
    const Json &member = object.at("employee");

    Employee employee;
    employee.m_name = json::optionalText(member, "name");
    employee.m_fatherName = json::optionalText(member, "father_name");
    employee.m_gender = json::optionalText(member, "gender");
    employee.m_address = json::optionalText(member, "address");
    employee.m_phone = json::optionalText(member, "phone");
    employee.m_email = json::optionalText(member, "email");
    employee.m_designation = json::optionalText(member, "designation");
    employee.m_code = json::optionalText(member, "code");
    employee.m_country = json::optionalText(member, "country");
    employee.m_birthDate = json::optionalDate(member, "birth_date");
    employee.m_joiningDate = json::optionalDate(member, "joining_date");
    // A missing key leaves the list empty, the same result fromList gives for null.
    const auto attendance = object.find("attendance");
    if (attendance != object.end())
        employee.m_attendance = Attendance::fromList(*attendance);
    return employee;
}

Json Employee::toJson() const
{
    Json member = Json::object();
    member["name"] = textOrNull(m_name);
    member["father_name"] = textOrNull(m_fatherName);
    member["gender"] = textOrNull(m_gender);
    member["address"] = textOrNull(m_address);
    member["phone"] = textOrNull(m_phone);
    member["email"] = textOrNull(m_email);
    member["designation"] = textOrNull(m_designation);
    member["code"] = textOrNull(m_code);
    member["country"] = textOrNull(m_country);
    member["birth_date"] = dateOrNull(m_birthDate);
    member["joining_date"] = dateOrNull(m_joiningDate);
    return Json{{"employee", member}};
}

bool Employee::isCheckedIn() const
{
    // One open entry is enough, wherever it stands among closed ones. An entry with a check-out
    // but no check-in does not count, and an empty list gives false.
    return std::any_of(m_attendance.cbegin(), m_attendance.cend(), [](const Attendance &entry) {
        return entry.checkInTime().has_value() && !entry.checkOutTime().has_value();
    });
}
