#pragma once

#include <QString>
#include <QWindow>

#include <chrono>

namespace test {

/// Key presses into a window as the platform delivers them, each stamped with a time of its own
/// clock: a person's pace or a reader's burst, without waiting for either.
class TimedKeys {
public:
    explicit TimedKeys(QWindow &window)
        : m_window(window)
    {
    }

    /// Types each character of `text` (Latin-1), each `apart` after the key before.
    void type(const QString &text, std::chrono::milliseconds apart);
    /// Presses and releases `key` `after` the key before.
    void press(Qt::Key key, std::chrono::milliseconds after);

private:
    void send(int key, Qt::KeyboardModifiers modifiers, const QString &text, std::chrono::milliseconds after);

    QWindow &m_window;
    // Far from the times that the platform stamps QTest's own keys with.
    quint64 m_now = 1'000'000'000;
};

} // namespace test
