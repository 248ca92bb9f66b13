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

bool SessionController::State::operator==(const State &other) const
{
    return status == other.status && employee == other.employee && json::sameContent(error, other.error);
}

SessionController::SessionController(ApiClient &client, QObject *parent)
    : Controller(parent)
    , m_authRepository(client)
    , m_employeeRepository(client)
{
}

QString SessionController::errorMessage() const
{
    return status() == Status::Error ? displayText::bounded(messageOf(errorMap())) : QString();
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
    setState({.status = Status::Loading});
    whenDone(
        m_authRepository.login(code, pin),
        [this](Employee employee) {
            if (setState({.status = Status::LoggedIn,
                          .employee = std::make_shared<const Employee>(std::move(employee))}))
                emit loggedIn();
        },
        [this](const std::exception_ptr &failure) { fail(failure); });
}

void SessionController::logout()
{
    setState({.status = Status::Loading});
    whenDone(
        m_authRepository.logout(), [this] { setState({.status = Status::LoggedOut}); },
        [this](const std::exception_ptr &failure) { fail(failure); });
}

void SessionController::markAttendance()
{
    setState({.status = Status::MarkingAttendance});
    whenDone(
        markThenLogout(m_employeeRepository, m_authRepository),
        [this] { setState({.status = Status::AttendanceMarked}); },
        [this](const std::exception_ptr &failure) { fail(failure); });
}

bool SessionController::setState(State next)
{
    if (!m_state.set(std::move(next)))
        return false;
    m_todayAttendance.setEntries(employee() ? employee()->attendance() : QList<Attendance>());
    emit statusChanged(status());
    return true;
}

void SessionController::fail(const std::exception_ptr &failure)
{
    // A failure equal to the one shown is not announced again.
    if (setState({.status = Status::Error, .error = errorMapOf(failure)}))
        emit failed(errorMessage());
}
