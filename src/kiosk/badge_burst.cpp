#include "kiosk/badge_burst.h"

#include <QKeyEvent>

namespace {

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

bool isTerminator(const QKeyEvent &key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Tab;
}

} // namespace

BadgeBurst::BadgeBurst(std::chrono::milliseconds gap)
    : m_gap(gap)
{
}

BadgeBurst::Step BadgeBurst::take(const QEvent &event)
{
    if (m_gap <= std::chrono::milliseconds::zero())
        return Step::Other;
    if (event.type() == QEvent::InputMethod) {
        // The on-screen keyboard or an input method: a person's.
        breakOff();
        return Step::Other;
    }
    if (event.type() != QEvent::KeyPress)
        return Step::Other;
    // A key press that no keyboard made: the on-screen keyboard sends its keys so, for a PIN field
    // among others, as fast as it is tapped.
    if (!event.spontaneous()) {
        breakOff();
        return Step::Other;
    }
    const auto &key = static_cast<const QKeyEvent &>(event);
    // A reader's shifted character ('%', a capital) comes after a Shift press of its own.
    if (isModifierKey(key.key()))
        return Step::Other;
    // A reader never repeats a held key, nor sends a shortcut. Shift (and the keypad's flag) may
    // come with its characters.
    const Qt::KeyboardModifiers shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (key.isAutoRepeat() || (key.modifiers() & shortcut)) {
        breakOff();
        return Step::Other;
    }
    if (isTerminator(key) && !(key.modifiers() & Qt::ShiftModifier))
        return terminator(key.timestamp());
    const QString text = key.text();
    if (text.size() == 1 && text.front().isPrint())
        return character(text.front(), key.timestamp());
    // Several characters in one event (a paste, a composed text), or a key without one.
    breakOff();
    return Step::Other;
}

bool BadgeBurst::followsWithinGap(quint64 timestamp) const
{
    // An earlier timestamp than the last key's (a clock that wrapped) starts anew.
    return !m_burst.isEmpty() && timestamp >= m_lastKey && timestamp - m_lastKey <= quint64(m_gap.count());
}

BadgeBurst::Step BadgeBurst::character(QChar typed, quint64 timestamp)
{
    const bool withinGap = followsWithinGap(timestamp);
    m_lastKey = timestamp;
    if (withinGap) {
        m_burst.append(typed);
        return Step::Continues;
    }
    m_burst = typed;
    return Step::Starts;
}

BadgeBurst::Step BadgeBurst::terminator(quint64 timestamp)
{
    const bool ends = m_burst.size() >= shortestRead && followsWithinGap(timestamp);
    if (!ends) {
        breakOff();
        return Step::Other;
    }
    m_read = m_burst;
    breakOff();
    return Step::Ends;
}

void BadgeBurst::breakOff()
{
    m_burst.clear();
}
