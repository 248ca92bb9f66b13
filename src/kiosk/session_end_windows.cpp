#include "kiosk/session_end.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

struct SessionEnd::Watch : QAbstractNativeEventFilter {
    SessionEnd *owner = nullptr;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        // Windows asks every window before the session ends, then tells them that it does; the
        // process is ended soon after, so the terminal quits at the first of the two.
        if (msg->message == WM_QUERYENDSESSION || (msg->message == WM_ENDSESSION && msg->wParam == TRUE))
            emit owner->ending();
        // Qt's own handling goes on: it answers Windows for the application.
        return false;
    }
};

SessionEnd::SessionEnd(QObject *parent)
    : QObject(parent)
    , m_watch(std::make_unique<Watch>())
{
    m_watch->owner = this;
    QCoreApplication::instance()->installNativeEventFilter(m_watch.get());
}

SessionEnd::~SessionEnd()
{
    QCoreApplication::instance()->removeNativeEventFilter(m_watch.get());
}
