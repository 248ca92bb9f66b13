#pragma once

#include <QObject>
#include <QString>

class App;
class QQuickWindow;

namespace bench {

/// Logs in `rounds` times through the session, as the login page's Proceed does, and prints
/// "login-to-dashboard <ms>" for each: from the login call to the first frame that shows the
/// dashboard. Between rounds it logs out as the dashboard's back button does, so every
/// login after the first reuses the connection. The last session stays open on the dashboard, and
/// "dashboard-ready" follows. A failed login prints its message on standard error and exits with 1.
class LoginRounds : public QObject {
    Q_OBJECT

public:
    LoginRounds(App &app, QQuickWindow &window, QString code, QString pin, int rounds);

    void start();

private:
    void loginOnce();
    void shown(long long atNanoseconds);

    App *m_app;
    QQuickWindow *m_window;
    QString m_code;
    QString m_pin;
    int m_roundsLeft;
    long long m_startedAt = 0;
    QMetaObject::Connection m_waiting;
};

} // namespace bench
