/*
 * Stores employees and reads them back in two forms: the id with the PIN hash, looked up by code,
 * and the full record without the hash, looked up by id. An insert returns the new id, which the
 * record lookup takes. Values travel by position, so each column list must stay in step with the
 * bind or read indexes beside it.
 */
#include "db/employees.h"

#include <stdexcept>

namespace demo {

std::int64_t insert_employee(Session &session, const Employee &employee, std::string_view pin_hash)
{
    session
        .prepare("INSERT INTO employees (code, pin_hash, name, father_name, gender, address, phone, email, "
                 "designation, country, birth_date, joining_date) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)")
        .bind(1, employee.code)
        .bind(2, pin_hash)
        .bind(3, employee.name)
        .bind_optional(4, employee.father_name)
        .bind_optional(5, employee.gender)
        .bind_optional(6, employee.address)
        .bind_optional(7, employee.phone)
        .bind_optional(8, employee.email)
        .bind_optional(9, employee.designation)
        .bind_optional(10, employee.country)
        .bind_optional(11, employee.birth_date)
        .bind_optional(12, employee.joining_date)
        .run();
    // Ask right after the insert and on the same session, since a later insert there would change
    // the answer.
    return session.last_insert_id();
}

std::optional<Credentials> find_credentials(Session &session, std::string_view code)
{
    // The schema makes code UNIQUE, so at most one row can match and a single step is enough.
    auto statement = session.prepare("SELECT id, pin_hash FROM employees WHERE code = ?1");
    statement.bind(1, code);
    if (!statement.step())
        return std::nullopt;
    return Credentials{statement.integer(0), statement.text(1)};
}

Employee employee_by_id(Session &session, std::int64_t id)
{
    auto statement =
        session.prepare("SELECT code, name, father_name, gender, address, phone, email, designation, "
                        "country, birth_date, joining_date FROM employees WHERE id = ?1");
    statement.bind(1, id);
    if (!statement.step())
        throw std::runtime_error("database: no employee with id " + std::to_string(id));
    // Read indexes start at 0 while bind indexes start at 1: code is column 0 here but parameter 1
    // in the insert. Columns 2 to 10 may be null and are read as optionals.
    return {statement.text(0),          statement.text(1),          statement.optional_text(2),
            statement.optional_text(3), statement.optional_text(4), statement.optional_text(5),
            statement.optional_text(6), statement.optional_text(7), statement.optional_text(8),
            statement.optional_text(9), statement.optional_text(10)};
}

} // namespace demo
