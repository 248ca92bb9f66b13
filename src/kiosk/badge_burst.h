#pragma once

#include <QString>

#include <chrono>

class QEvent;

/// Tells a badge reader's keys from a person's. A reader that acts as a keyboard types its code
/// faster than a person can, each key within a short gap of the one before, and ends it with Enter
/// or Tab. Times are the events' own: the X server's time of each key press on Linux, so a burst of
/// a person's keys that waited in the queue while the window was busy still reads as typing (Qt on
/// Windows stamps a key as it takes it from the queue). Only the key presses of a keyboard
/// (spontaneous events) that carry a single character count: a paste, an input method's commit and
/// the on-screen keyboard (which sends its text as input method events or as key events of its own)
/// never do.
class BadgeBurst {
public:
    /// Fewer characters are a person's fast keys, not a read.
    static constexpr qsizetype shortestRead = 3;

    /// What a key press or an input method event makes of the burst.
    enum class Step {
        Other,     ///< not part of a burst, or recognition is off: the event goes on as it is
        Starts,    ///< a character that may be the first of a read
        Continues, ///< a character that came within the gap of the one before
        Ends,      ///< the Enter or Tab that ends a read: read() holds it
    };

    /// A zero `gap` turns recognition off.
    explicit BadgeBurst(std::chrono::milliseconds gap);

    /// Takes the next key press or input method event; other events change nothing.
    [[nodiscard]] Step take(const QEvent &event);

    /// The characters of the read that the last Ends step ended.
    [[nodiscard]] const QString &read() const { return m_read; }

private:
    /// Whether a key at `timestamp` comes within the gap of the burst's last one.
    [[nodiscard]] bool followsWithinGap(quint64 timestamp) const;
    Step character(QChar typed, quint64 timestamp);
    Step terminator(quint64 timestamp);
    void breakOff();

    std::chrono::milliseconds m_gap;
    QString m_burst;
    quint64 m_lastKey = 0;
    QString m_read;
};
