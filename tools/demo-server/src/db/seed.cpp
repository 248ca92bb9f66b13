/*
 * Fills a database without employees with demo employees, leave requests and announcements. One
 * constant table feeds both the inserted employees and the login list, so the PINs listed match
 * the hashes stored by seeding. The presence of a single employee counts as already seeded, and
 * therefore everything is committed together at the end: a half-filled database must not be taken
 * for a finished one.
 */
#include "db/seed.h"

#include "auth/pin.h"
#include "clock.h"
#include "db/announcements.h"
#include "db/employees.h"
#include "db/leave_requests.h"

#include <array>
#include <chrono>

namespace demo {
namespace {

using std::chrono::days;

// Keeps the PIN itself beside the record because the login list needs it; the database gets only
// its hash.
struct SeedEmployee {
    Employee employee;
    std::string pin;
};

// The first entry is the one that receives the leave requests. Each entry must have a designation,
// since demo_logins dereferences it without a check.
const std::array<SeedEmployee, 3> seed_employees{{
    {{"1001", "Amelia Hart", "George Hart", "female", "12 Elm Street, Springfield", "+1 555 0101",
      "amelia.hart@example.com", "Software Engineer", "United States", "1990-05-17", "2015-01-05"},
     "1234"},
    {{"1002", "Rahul Mehta", "Vikram Mehta", "male", "44 MG Road, Pune", "+91 98765 43210",
      "rahul.mehta@example.com", "HR Manager", "India", "1985-11-02", "2012-07-16"},
     "2345"},
    {{"1003", "Sofia Rossi", "Marco Rossi", "female", "Via Roma 8, Milano", "+39 02 555 0123",
      "sofia.rossi@example.com", "Accountant", "Italy", "1993-02-28", "2019-03-11"},
     "3456"},
}};

bool has_employees(Session &session)
{
    auto count = session.prepare("SELECT COUNT(*) FROM employees");
    return count.step() && count.integer(0) > 0;
}

void seed_leave(Session &session, std::int64_t employee_id)
{
    // Dates are offsets from today, so the examples keep their place in time whenever seeding
    // happens: -30 to -28 is a three-day leave already over, 14 to 18 a five-day one still ahead.
    const auto today = local_today();
    const std::string now = local_now().date_time;
    const auto date = [&](int offset) { return format_date(today + days(offset)); };

    const auto approved = insert_leave(
        session, employee_id, {date(-30), date(-28), false, false, "Family wedding out of town."}, now);
    // decide_leave changes only pending rows, which holds here because insert_leave has just
    // stored the request as pending.
    decide_leave(session, approved.id, "approved", "Rahul Mehta", std::string("Enjoy the celebration."));
    const auto rejected =
        insert_leave(session, employee_id, {date(-7), date(-7), true, false, "Dentist appointment."}, now);
    decide_leave(session, rejected.id, "rejected", "Rahul Mehta",
                 std::string("Quarter-end closing that day; please pick another date."));
    // Stays undecided, so the demo data shows each of the three statuses once.
    insert_leave(session, employee_id, {date(14), date(18), false, true, "Summer holiday with the kids."},
                 now);
}

void seed_announcements(Session &session)
{
    // Taken once, so the three stamps lie exactly 1, 4 and 10 days before the same moment.
    const auto now = std::chrono::system_clock::now();
    insert_announcement(session, "Office closed on Friday",
                        "The office stays closed this Friday for maintenance of the building's power supply. "
                        "Please plan remote work where you can.",
                        utc_stamp(now - days(1)));
    insert_announcement(
        session, "New leave policy",
        "From next month, half-day leave can be taken on the first and the last day of a leave "
        "request. Ask HR for details.",
        utc_stamp(now - days(4)));
    insert_announcement(session, "Welcome to the Pellum terminal",
                        "Check in and out here every day with your employee code and PIN.",
                        utc_stamp(now - days(10)));
}

} // namespace

std::vector<DemoLogin> demo_logins()
{
    std::vector<DemoLogin> logins;
    for (const SeedEmployee &seed : seed_employees)
        logins.push_back({seed.employee.code, seed.pin, seed.employee.name, *seed.employee.designation});
    return logins;
}

bool seed_if_empty(Session &session)
{
    if (has_employees(session))
        return false;
    Transaction transaction(session);
    std::int64_t first_id = 0;
    for (const SeedEmployee &seed : seed_employees) {
        const std::int64_t id = insert_employee(session, seed.employee, hash_pin(seed.pin));
        // 0 means not set yet. SQLite numbers the rows of an empty table from 1, so no id given
        // here is mistaken for it.
        if (first_id == 0)
            first_id = id;
    }
    seed_leave(session, first_id);
    seed_announcements(session);
    transaction.commit();
    return true;
}

} // namespace demo
