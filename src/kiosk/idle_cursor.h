#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

/// Hides the mouse pointer of a kiosk after a stretch without mouse movement, and shows it again at
/// the next movement. Touches move no pointer: they leave it hidden.
class IdleCursor : public QObject {
    Q_OBJECT

public:
    using Now = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::seconds defaultDelay{3};

    /// Starts shown, as if the mouse had just moved; `now` reads the time (tests drive their own).
    explicit IdleCursor(std::chrono::milliseconds delay = defaultDelay,
                        Now now = &std::chrono::steady_clock::now, QObject *parent = nullptr);
    /// Shows the pointer again if it is hidden.
    ~IdleCursor() override;
    IdleCursor(const IdleCursor &) = delete;
    IdleCursor &operator=(const IdleCursor &) = delete;

    [[nodiscard]] bool hidden() const { return m_hidden; }

    /// Hides the pointer once the delay has passed since the last movement, or waits for the rest of
    /// it. The timer calls it when the delay may have passed.
    void hideIfIdle();

    /// Counts the mouse events that reach `watched` (the window) as movement.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHidden(bool hidden);

    std::chrono::milliseconds m_delay;
    Now m_now;
    std::chrono::steady_clock::time_point m_lastMove;
    bool m_hidden = false;
    QTimer m_check;
};
