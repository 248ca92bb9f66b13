#pragma once

#include "core/controller.h"
#include "records/employee.h"
#include "session/auth_repository.h"
#include "session/employee_repository.h"
#include "session/today_attendance.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The employee session at the terminal: login, logout and the attendance mark that ends a visit.
/// Logged in exactly while the status is LoggedIn.
class SessionController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the session")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The logged-in employee's details; empty texts when absent or logged out.
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY employeeChanged)
    Q_PROPERTY(QString employeeCode READ employeeCode NOTIFY employeeChanged)
    Q_PROPERTY(QString employeeDesignation READ employeeDesignation NOTIFY employeeChanged)
    /// Whether the logged-in employee has an open check-in.
    Q_PROPERTY(bool checkedIn READ checkedIn NOTIFY employeeChanged)
    /// The logged-in employee's attendance of today, from the login answer; empty when logged out.
    Q_PROPERTY(TodayAttendance *todayAttendance READ todayAttendance CONSTANT)

public:
    enum class Status {
        Initial,
        Loading, ///< a login or a logout is under way
        LoggedIn,
        LoggedOut,
        MarkingAttendance,
        AttendanceMarked, ///< the server accepted the mark and the session has ended
        Error,            ///< a login, logout or attendance mark failed
    };
    Q_ENUM(Status)

    /// Sends its requests through `client`, which must outlive it.
    explicit SessionController(ApiClient &client, QObject *parent = nullptr);

    [[nodiscard]] Status status() const { return m_status; }
    [[nodiscard]] bool isLoggedIn() const { return m_status == Status::LoggedIn; }
    /// The logged-in employee's record; null unless logged in.
    [[nodiscard]] const std::shared_ptr<const Employee> &employee() const { return m_employee; }

    [[nodiscard]] QString employeeName() const;
    [[nodiscard]] QString employeeCode() const;
    [[nodiscard]] QString employeeDesignation() const;
    [[nodiscard]] bool checkedIn() const;
    [[nodiscard]] TodayAttendance *todayAttendance() { return &m_todayAttendance; }

    Q_INVOKABLE void login(const QString &code, const QString &pin);
    Q_INVOKABLE void logout();
    /// Marks the attendance and then ends the session.
    Q_INVOKABLE void markAttendance();

signals:
    void statusChanged(SessionController::Status status);
    /// Another employee record is shown: a login loaded one, or the session ended.
    void employeeChanged();
    /// A login went out; its answer is awaited.
    void loginStarted();
    /// A login succeeded.
    void loggedIn();
    /// A login, logout or attendance mark failed with `message`; a failure equal to the one shown
    /// is not told again.
    void failed(const QString &message);

protected:
    void clear() override;

private:
    /// Moves to `status` with `employee` shown and no failure.
    void show(Status status, std::shared_ptr<const Employee> employee = {});
    void fail(const Failure &failure);
    void setStatus(Status status);
    void setEmployee(std::shared_ptr<const Employee> employee);

    AuthRepository m_authRepository;
    EmployeeRepository m_employeeRepository;
    Status m_status = Status::Initial;
    std::shared_ptr<const Employee> m_employee;
    TodayAttendance m_todayAttendance;
};
