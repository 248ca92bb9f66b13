#include "soak.h"

#include "live_objects.h"

#include "app/app.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

using namespace std::chrono_literals;

// A step that has not completed after this long has failed: each one is a request or two on
// loopback and a page change.
constexpr auto stepLimit = 30s;

// The resident set size of this process in kB, as the kernel counts it (VmRSS).
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

bool showsBelow(const QQuickItem *item, const QString &objectName)
{
    if (!item->isVisible())
        return false;
    if (item->objectName() == objectName)
        return true;
    const auto children = item->childItems();
    return std::any_of(children.cbegin(), children.cend(),
                       [&](const QQuickItem *child) { return showsBelow(child, objectName); });
}

} // namespace

Soak::Soak(App &app, QQuickWindow &window, QString code, QString pin, int visits, QList<int> reportAfter)
    : m_app(&app)
    , m_window(&window)
    , m_code(std::move(code))
    , m_pin(std::move(pin))
    , m_visits(visits)
    , m_reportAfter(std::move(reportAfter))
{
    m_ticker.setInterval(10);
    connect(&m_ticker, &QTimer::timeout, this, &Soak::tick);
}

void Soak::start()
{
    for (int visit = 1; visit <= m_visits; ++visit)
        planVisit(visit);
    m_steps.append({QStringLiteral("quit"), [] { QCoreApplication::quit(); }, [] { return true; }});
    m_ticker.start();
}

void Soak::planVisit(int visit)
{
    SessionController *session = m_app->session();
    Router *router = m_app->router();
    const auto dashboardShown = [this] { return shows(QStringLiteral("attendanceScreen")); };
    m_steps.append({QStringLiteral("log in"), [this, session] { session->login(m_code, m_pin); },
                    [router, dashboardShown] {
                        return router->location() == QLatin1String("/dashboard") && dashboardShown();
                    }});
    if (visit % 10 == 0) {
        LeaveController *leave = m_app->leave();
        AnnouncementsController *announcements = m_app->announcements();
        m_steps.append({QStringLiteral("open the leave requests"),
                        [router] { router->push(Router::Route::LeaveRequests); },
                        [this, leave] {
                            return leave->status() == LeaveController::Status::Loaded &&
                                   shows(QStringLiteral("leaveRequestsScreen"));
                        }});
        m_steps.append(
            {QStringLiteral("back from the leave requests"), [router] { router->pop(); }, dashboardShown});
        m_steps.append({QStringLiteral("open the announcements"),
                        [router] { router->push(Router::Route::Announcements); },
                        [this, announcements] {
                            return announcements->status() == AnnouncementsController::Status::Loaded &&
                                   shows(QStringLiteral("announcementScreen"));
                        }});
        m_steps.append(
            {QStringLiteral("back from the announcements"), [router] { router->pop(); }, dashboardShown});
    }
    m_steps.append({QStringLiteral("mark the attendance"), [session] { session->markAttendance(); },
                    [session] { return session->status() == SessionController::Status::AttendanceMarked; }});
    m_steps.append({QStringLiteral("go home"), [router] { router->go(Router::Route::Home); },
                    [this, router] {
                        return router->location() == QLatin1String("/") &&
                               shows(QStringLiteral("loginScreen"));
                    }});
    if (!m_reportAfter.contains(visit))
        return;
    // Deferred deletions and the page transitions finish before the reading.
    m_steps.append({QStringLiteral("settle"), {}, settled(1s)});
    m_steps.append({QStringLiteral("report"),
                    [visit] {
                        std::printf("visit %d rss-kb %ld qobjects %ld\n", visit, residentKilobytes(),
                                    liveObjects());
                        std::fflush(stdout);
                    },
                    [] { return true; }});
}

void Soak::tick()
{
    if (m_steps.isEmpty())
        return;
    const auto now = std::chrono::steady_clock::now();
    if (!m_acted) {
        m_acted = true;
        m_stepStarted = now;
        if (m_steps.first().action)
            m_steps.first().action();
    }
    if (m_steps.first().done()) {
        m_steps.removeFirst();
        m_acted = false;
        return;
    }
    if (now - m_stepStarted > stepLimit) {
        std::fprintf(stderr, "The step \"%s\" did not complete; the session's status is %d\n",
                     qPrintable(m_steps.first().name), int(m_app->session()->status()));
        m_ticker.stop();
        QCoreApplication::exit(1);
    }
}

bool Soak::shows(const QString &objectName) const
{
    return showsBelow(m_window->contentItem(), objectName);
}

std::function<bool()> Soak::settled(std::chrono::milliseconds pause)
{
    return [this, pause] { return std::chrono::steady_clock::now() - m_stepStarted >= pause; };
}

} // namespace bench
