#pragma once

#include <QObject>

#include <memory>

/// Tells when the user's session or the machine ends, so that the terminal quits at once and cleanly:
/// SIGTERM, SIGHUP or SIGINT on Linux (what a session's manager and systemd send), the end-of-session
/// messages on Windows.
class SessionEnd : public QObject {
    Q_OBJECT

public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd &) = delete;
    SessionEnd &operator=(const SessionEnd &) = delete;

signals:
    void ending();

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};
