/*
 * Reads a day's attendance and records marks, where one call serves for both checking in and
 * checking out. Which of the two it is depends only on whether the employee has an open entry for
 * that day.
 */
#include "db/attendance.h"

namespace demo {

std::vector<AttendanceEntry> attendance_on(Session &session, std::int64_t employee_id, std::string_view date)
{
    auto statement = session.prepare("SELECT date, check_in, check_out FROM attendance "
                                     "WHERE employee_id = ?1 AND date = ?2 ORDER BY id");
    statement.bind(1, employee_id).bind(2, date);
    std::vector<AttendanceEntry> entries;
    while (statement.step())
        entries.push_back({statement.text(0), statement.text(1), statement.optional_text(2)});
    return entries;
}

Mark mark_attendance(Session &session, std::int64_t employee_id, const LocalNow &now)
{
    // Looking up the open entry and writing the change form one transaction; an exception in
    // between rolls it back.
    Transaction transaction(session);
    // An entry left open on an earlier day does not match, so the first mark of a day is a
    // check-in. Marks at 08:30, 12:00 and 13:00 check in, check out and open a second entry.
    auto open = session.prepare("SELECT id FROM attendance WHERE employee_id = ?1 AND date = ?2 "
                                "AND check_out IS NULL ORDER BY id DESC LIMIT 1");
    open.bind(1, employee_id).bind(2, now.date);
    Mark mark = Mark::CheckedIn;
    if (open.step()) {
        session.prepare("UPDATE attendance SET check_out = ?1 WHERE id = ?2")
            .bind(1, now.date_time)
            .bind(2, open.integer(0))
            .run();
        mark = Mark::CheckedOut;
    } else {
        session.prepare("INSERT INTO attendance (employee_id, date, check_in) VALUES (?1, ?2, ?3)")
            .bind(1, employee_id)
            .bind(2, now.date)
            .bind(3, now.date_time)
            .run();
    }
    transaction.commit();
    return mark;
}

} // namespace demo
