#include "support/timed_keys.h"

#include <QCoreApplication>
#include <qpa/qwindowsysteminterface.h>

namespace test {

void TimedKeys::type(const QString &text, std::chrono::milliseconds apart)
{
    for (const QChar c : text) {
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        send(c.toUpper().unicode(), modifiers, QString(c), apart);
    }
}

void TimedKeys::press(Qt::Key key, std::chrono::milliseconds after)
{
    const QString text = key == Qt::Key_Tab                              ? QStringLiteral("\t")
                         : key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                                                                         : QString();
    send(key, Qt::NoModifier, text, after);
}

void TimedKeys::send(int key, Qt::KeyboardModifiers modifiers, const QString &text,
                     std::chrono::milliseconds after)
{
    m_now += quint64(after.count());
    // The platform's way in: the application's shortcut check, then the window and its filters.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        &m_window, m_now, QEvent::KeyPress, key, modifiers, text);
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        &m_window, m_now + 1, QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::processEvents();
}

} // namespace test
