#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <chrono>

/// Ends a session left open at the shared terminal. While watching, a stretch of `timeout` without
/// input expires; its last `countdown` seconds show as seconds left, and any input starts it again.
class IdleLogout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the idle logout")
    /// The whole seconds left while the countdown shows; 0 otherwise.
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)

public:
    static constexpr std::chrono::seconds defaultTimeout{60};

    /// A zero `timeout` never expires.
    explicit IdleLogout(std::chrono::milliseconds timeout,
                        std::chrono::seconds countdown = std::chrono::seconds(10), QObject *parent = nullptr);

    [[nodiscard]] int secondsLeft() const { return m_secondsLeft; }

    /// Starts watching from now, or stops; the countdown hides either way.
    void setWatching(bool watching);

    /// Counts the input events that reach `watched` (the window) as presence.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void secondsLeftChanged();
    /// The whole timeout passed without input.
    void expired();

private:
    void restart();
    void tick();
    void setSecondsLeft(int seconds);

    std::chrono::milliseconds m_timeout;
    std::chrono::seconds m_countdown;
    bool m_watching = false;
    QTimer m_quiet;         ///< until the countdown starts
    QTimer m_countdownTick; ///< once a second during the countdown
    int m_secondsLeft = 0;
};
