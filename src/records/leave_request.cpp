#include "records/leave_request.h"

#include "core/iso_date.h"
#include "core/locale_format.h"
#include "records/record_list.h"

namespace {

// The date at `key` as shown (localeFormat::shortDate), or empty when its text is no date this client can
// show: that marks the one row, while a missing or non-text date still fails the record.
QString shownDate(const Json &object, std::string_view key)
{
    const QString text = json::requiredText(object, key);
    try {
        return localeFormat::shortDate(iso_date::parse(text).date());
    } catch (const std::invalid_argument &) {
        return {};
    }
}

} // namespace

LeaveRequest LeaveRequest::fromJson(const Json &object)
{
    json::requireObject(object, "A leave request");
    LeaveRequest request;
    request.m_fromDate = shownDate(object, "from_date");
    const auto to = object.find("to_date");
    const bool noEnd = to == object.end() || to->is_null();
    request.m_toDate = shownDate(object, noEnd ? "from_date" : "to_date");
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
