/*
 * Turns a stored leave request into the JSON object that the route handlers send.
 */
#include "routes/leave_json.h"

namespace demo {

Json leave_json(const LeaveRequest &leave)
{
    // Every key is present in each reply: an absent action_by or action_remark becomes null, and a
    // present action_by is wrapped as {"name": ...}.
    return {{"id", leave.id},
            {"from_date", leave.leave.from_date},
            {"to_date", leave.leave.to_date},
            {"remark", leave.leave.remark},
            {"status", leave.status},
            {"is_from_date_half_day", leave.leave.from_half_day},
            {"is_to_date_half_day", leave.leave.to_half_day},
            {"action_by", leave.action_by ? Json{{"name", *leave.action_by}} : Json(nullptr)},
            {"action_remark", leave.action_remark ? Json(*leave.action_remark) : Json(nullptr)},
            {"created_at", leave.created_at}};
}

} // namespace demo
