#pragma once

#include "core/controller.h"
#include "core/current_state.h"
#include "core/json.h"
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
    /// The failure's message while the status is Error, otherwise empty.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    /// The logged-in employee's details; empty texts when absent or logged out.
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY statusChanged)
    Q_PROPERTY(QString employeeCode READ employeeCode NOTIFY statusChanged)
    Q_PROPERTY(QString employeeDesignation READ employeeDesignation NOTIFY statusChanged)
    /// Whether the logged-in employee has an open check-in.
    Q_PROPERTY(bool checkedIn READ checkedIn NOTIFY statusChanged)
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

    [[nodiscard]] Status status() const { return m_state->status; }
    [[nodiscard]] bool isLoggedIn() const { return status() == Status::LoggedIn; }
    [[nodiscard]] QString errorMessage() const;
    /// The failure as the server or the client described it, while the status is Error.
    [[nodiscard]] const Json &errorMap() const { return m_state->error; }
    /// The logged-in employee's record; null unless logged in.
    [[nodiscard]] const std::shared_ptr<const Employee> &employee() const { return m_state->employee; }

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
    /// Emitted once for every new status, in order.
    void statusChanged(SessionController::Status status);
    /// A login succeeded.
    void loggedIn();
    /// A login, logout or attendance mark failed with `message`.
    void failed(const QString &message);

private:
    struct State {
        Status status = Status::Initial;
        std::shared_ptr<const Employee> employee{}; ///< while logged in; compared by identity
        Json error{};                               ///< while in error; compared by content
        bool operator==(const State &other) const;
    };

    /// Takes `next` and announces it; false when it equals the current state and was dropped.
    bool setState(State next);
    void fail(const std::exception_ptr &failure);

    AuthRepository m_authRepository;
    EmployeeRepository m_employeeRepository;
    CurrentState<State> m_state{State{}};
    TodayAttendance m_todayAttendance;
};
