#include "login_rounds.h"

#include "app/app.h"
#include "first_frame.h"
#include "frame_after_change.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace bench {

LoginRounds::LoginRounds(App &app, QQuickWindow &window, QString code, QString pin, int rounds)
    : m_app(&app)
    , m_window(&window)
    , m_code(std::move(code))
    , m_pin(std::move(pin))
    , m_roundsLeft(rounds)
{
    connect(m_app->session(), &SessionController::failed, this, [](const QString &message) {
        std::fprintf(stderr, "The session failed: %s\n", qPrintable(message));
        QCoreApplication::exit(1);
    });
}

void LoginRounds::start()
{
    loginOnce();
}

void LoginRounds::loginOnce()
{
    --m_roundsLeft;
    m_waiting = connect(m_app->router(), &Router::pagesChanged, this, [this] {
        if (m_app->router()->location() != QLatin1String("/dashboard"))
            return;
        disconnect(m_waiting);
        onFrameAfterChange(*m_window, [this](long long at) { shown(at); });
    });
    m_startedAt = monotonicNanoseconds();
    m_app->session()->login(m_code, m_pin);
}

void LoginRounds::shown(long long atNanoseconds)
{
    std::printf("login-to-dashboard %.3f\n", double(atNanoseconds - m_startedAt) / 1e6);
    std::fflush(stdout);
    if (m_roundsLeft <= 0) {
        std::printf("dashboard-ready\n");
        std::fflush(stdout);
        return;
    }
    // As the dashboard's back button does: log out and uncover the login page; the next login waits
    // for the logout to finish.
    m_waiting = connect(m_app->session(), &SessionController::statusChanged, this,
                        [this](SessionController::Status status) {
                            if (status != SessionController::Status::LoggedOut)
                                return;
                            disconnect(m_waiting);
                            QTimer::singleShot(0, this, [this] { loginOnce(); });
                        });
    m_app->session()->logout();
    m_app->router()->pop();
}

} // namespace bench
