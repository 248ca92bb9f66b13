#include "kiosk/close_guard.h"

#include "core/logging.h"

#include <QCoreApplication>
#include <QEvent>

void CloseGuard::endSession()
{
    if (m_ending)
        return;
    m_ending = true;
    qCInfo(lcUi) << "The session ends: the terminal quits";
    // Qt closes the windows before it quits, which this guard now lets through.
    QCoreApplication::quit();
}

bool CloseGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close || m_ending)
        return QObject::eventFilter(watched, event);
    qCWarning(lcUi) << "A close of the kiosk's window was refused";
    event->ignore();
    return true;
}
