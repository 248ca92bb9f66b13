#include "session/session_controller.h"

#include "core/display_text.h"
#include "core/failure.h"
#include "core/logging.h"

namespace {

// Marking attendance always ends the visit: the mark, then the logout. Once the mark is in, the
// visit succeeded: a server that was not told of the logout is only logged.
QCoro::Task<> markThenLogout(EmployeeRepository employees, AuthRepository auth)
{
    co_await employees.markAttendance();
    try {
        co_await auth.logout();
    } catch (...) {
        qCWarning(lcSession).noquote() << "The server did not hear the logout after the mark:"
                                       << describeForLog(std::current_exception());
    }
}

QString textOf(const std::optional<QString> &text)
{
    return displayText::bounded(text.value_or(QString()));
}

} // namespace

SessionController::SessionController(ApiClient &client, QObject *parent)
    : Controller(parent)
    , m_authRepository(client)
    , m_employeeRepository(client)
{
}

QString SessionController::employeeName() const
{
    return employee() ? textOf(employee()->name()) : QString();
}

QString SessionController::employeeCode() const
{
    return employee() ? textOf(employee()->code()) : QString();
}

QString SessionController::employeeDesignation() const
{
    return employee() ? textOf(employee()->designation()) : QString();
}

bool SessionController::checkedIn() const
{
    return employee() && employee()->isCheckedIn();
}

void SessionController::login(const QString &code, const QString &pin)
{
    // The request goes out before the page changes to show that it waits: the server works on it
    // meanwhile.
    QCoro::Task<Employee> loggingIn = m_authRepository.login(code, pin);
    show(Status::Loading);
    emit loginStarted();
    whenDone(
        std::move(loggingIn),
        [this](Employee employee) {
            show(Status::LoggedIn, std::make_shared<const Employee>(std::move(employee)));
            emit loggedIn();
        },
        [this](const Failure &failure) { fail(failure); });
}

void SessionController::logout()
{
    show(Status::Loading);
    whenDone(
        m_authRepository.logout(), [this] { show(Status::LoggedOut); },
        [this](const Failure &failure) { fail(failure); });
}

void SessionController::markAttendance()
{
    show(Status::MarkingAttendance);
    whenDone(
        markThenLogout(m_employeeRepository, m_authRepository), [this] { show(Status::AttendanceMarked); },
        [this](const Failure &failure) { fail(failure); });
}

void SessionController::clear()
{
    show(Status::Initial);
}

void SessionController::show(Status status, std::shared_ptr<const Employee> employee)
{
    setEmployee(std::move(employee));
    setFailure(std::nullopt);
    setStatus(status);
}

void SessionController::fail(const Failure &failure)
{
    setEmployee(nullptr);
    const bool told = setFailure(failure);
    setStatus(Status::Error);
    if (told)
        emit failed(errorMessage());
}

void SessionController::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged(status);
}

void SessionController::setEmployee(std::shared_ptr<const Employee> employee)
{
    if (employee == m_employee)
        return;
    m_employee = std::move(employee);
    m_todayAttendance.setEntries(m_employee ? m_employee->attendance() : QList<Attendance>());
    emit employeeChanged();
}
