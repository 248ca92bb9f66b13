#include "records/leave_request.h"

#include "core/iso_date.h"
#include "records/record_list.h"

namespace {

QString displayDate(const QDateTime &date)
{
    return iso_date::format(date, QStringLiteral("dd-MM-yyyy"));
}

} // namespace

LeaveRequest LeaveRequest::fromJson(const Json &object)
{
    json::requireObject(object, "A leave request");
    LeaveRequest request;
    request.m_fromDate = displayDate(json::requiredDate(object, "from_date"));
    const auto to = object.find("to_date");
    const bool noEnd = to == object.end() || to->is_null();
    request.m_toDate = displayDate(json::requiredDate(object, noEnd ? "from_date" : "to_date"));
    request.m_remark = json::requiredText(object, "remark");
    request.m_status = json::requiredText(object, "status");
    // Checked for shape only: a malformed record is refused whole.
    const auto actionBy = object.find("action_by");
    if (actionBy != object.end() && !actionBy->is_null()) {
        json::requireObject(*actionBy, "\"action_by\"");
        (void)json::optionalText(*actionBy, "name");
    }
    (void)json::optionalText(object, "action_remark");
    return request;
}

QList<std::shared_ptr<const LeaveRequest>> LeaveRequest::fromList(const Json &array)
{
    return recordsOf<LeaveRequest>(array, "The leave requests");
}
