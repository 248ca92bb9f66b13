#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

class App;
class QQuickWindow;

namespace bench {

/// Full visits of the terminal, driven in-process through the same calls the pages make: log in,
/// the dashboard, mark the attendance (which ends the session), back to the login page; every
/// tenth visit also opens the leave requests and the announcements. Each step waits until the
/// window shows its outcome. Prints "visit <n> rss-kb <kB> qobjects <count>" after the visits
/// listed in `reportAfter`, then quits; a step that does not complete prints why and exits with 1.
class Soak : public QObject {
    Q_OBJECT

public:
    Soak(App &app, QQuickWindow &window, QString code, QString pin, int visits, QList<int> reportAfter);

    void start();

private:
    struct Step {
        QString name;
        std::function<void()> action;
        std::function<bool()> done;
    };

    void planVisit(int visit);
    void tick();
    [[nodiscard]] bool shows(const QString &objectName) const;
    [[nodiscard]] std::function<bool()> settled(std::chrono::milliseconds pause);

    App *m_app;
    QQuickWindow *m_window;
    QString m_code;
    QString m_pin;
    int m_visits;
    QList<int> m_reportAfter;
    QList<Step> m_steps;
    bool m_acted = false;
    std::chrono::steady_clock::time_point m_stepStarted;
    QTimer m_ticker;
};

} // namespace bench
