/*
 * Stores leave requests and lets a decision be recorded only while a request is pending. Writes go
 * to the leave_requests table, while full rows are read through the leave_request_rows view, which
 * adds the employee's code and name. One row reader turns those results into LeaveRequest values.
 * The decision is a conditional update, whose change count tells whether this call made it.
 */
#include "db/leave_requests.h"

#include <stdexcept>

namespace demo {
namespace {

// Columns in the order of the SELECTs below.
LeaveRequest read_leave(const Statement &row)
{
    // Columns 3 to 7 fill the nested NewLeave. The half-day flags are stored as integers, and any
    // value but 0 reads as true.
    return {row.integer(0),
            row.text(1),
            row.text(2),
            {row.text(3), row.text(4), row.integer(5) != 0, row.integer(6) != 0, row.text(7)},
            row.text(8),
            row.optional_text(9),
            row.optional_text(10),
            row.text(11)};
}

// Expects a statement with its parameters bound but not yet stepped, since a row already stepped
// onto would be skipped. No rows give an empty vector.
std::vector<LeaveRequest> read_all(Statement &statement)
{
    std::vector<LeaveRequest> requests;
    while (statement.step())
        requests.push_back(read_leave(statement));
    return requests;
}

} // namespace

LeaveRequest insert_leave(Session &session, std::int64_t employee_id, const NewLeave &leave,
                          std::string_view now)
{
    session
        .prepare("INSERT INTO leave_requests (employee_id, from_date, to_date, from_half_day, to_half_day, "
                 "remark, "
                 "status, created_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, 'pending', ?7)")
        .bind(1, employee_id)
        .bind(2, leave.from_date)
        .bind(3, leave.to_date)
        .bind(4, std::int64_t{leave.from_half_day})
        .bind(5, std::int64_t{leave.to_half_day})
        .bind(6, leave.remark)
        .bind(7, now)
        .run();
    // The caller supplies only the employee's id, so the row is read back through the view to get
    // the code and name, along with the new id and the initial status.
    auto statement =
        session.prepare("SELECT id, employee_code, employee_name, from_date, to_date, from_half_day, "
                        "to_half_day, remark, status, action_by, action_remark, created_at "
                        "FROM leave_request_rows WHERE id = ?1");
    statement.bind(1, session.last_insert_id());
    if (!statement.step())
        throw std::runtime_error("database: the new leave request cannot be read back");
    return read_leave(statement);
}

std::vector<LeaveRequest> leave_requests_of(Session &session, std::int64_t employee_id)
{
    auto statement =
        session.prepare("SELECT id, employee_code, employee_name, from_date, to_date, from_half_day, "
                        "to_half_day, remark, status, action_by, action_remark, created_at "
                        "FROM leave_request_rows WHERE employee_id = ?1 ORDER BY id DESC");
    statement.bind(1, employee_id);
    return read_all(statement);
}

std::vector<LeaveRequest> all_leave_requests(Session &session)
{
    auto statement =
        session.prepare("SELECT id, employee_code, employee_name, from_date, to_date, from_half_day, "
                        "to_half_day, remark, status, action_by, action_remark, created_at "
                        "FROM leave_request_rows ORDER BY id DESC");
    return read_all(statement);
}

Decision decide_leave(Session &session, std::int64_t id, std::string_view status, std::string_view action_by,
                      const std::optional<std::string> &remark)
{
    // The status test sits inside the update, so checking and deciding are one step: of two
    // decisions for one request, the second matches no row and cannot overwrite the first.
    session
        .prepare("UPDATE leave_requests SET status = ?1, action_by = ?2, action_remark = ?3 "
                 "WHERE id = ?4 AND status = 'pending'")
        .bind(1, status)
        .bind(2, action_by)
        .bind_optional(3, remark)
        .bind(4, id)
        .run();
    if (session.changes() == 1)
        return Decision::Decided;
    // No row changed, so this lookup tells the two causes apart: an id that exists was no longer
    // pending, an unknown id is NotFound.
    auto exists = session.prepare("SELECT 1 FROM leave_requests WHERE id = ?1");
    exists.bind(1, id);
    return exists.step() ? Decision::NotPending : Decision::NotFound;
}

} // namespace demo
