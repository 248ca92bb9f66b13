#pragma once

#include "kiosk/instance_lock.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <chrono>
#include <optional>

/// One terminal per user session. The first start holds the instance lock and listens; a later
/// start finds the lock taken, asks the running terminal to come to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    /// The name of this user session's terminal.
    [[nodiscard]] static QString sessionName();

    /// Claims `name`: takes its lock and, if that succeeds, listens for later starts.
    explicit SingleInstance(const QString &name, QObject *parent = nullptr);

    /// Whether this process is the session's terminal (or the lock could not be made at all).
    [[nodiscard]] bool isPrimary() const { return m_lock.has_value(); }

    /// From a later start: asks the running terminal to come to the front, trying for up to `wait`
    /// while it may still be starting. False when it could not be reached.
    [[nodiscard]] bool handOver(std::chrono::milliseconds wait = std::chrono::seconds(3)) const;

signals:
    /// A later start asked for the window.
    void activationRequested();

private:
    void listen();

    QString m_name;
    std::optional<InstanceLock> m_lock;
    QLocalServer m_server;
};
