#include "app/startup/session_bus_preload.h"

#include <QDBusConnection>
#include <QThread>

// Qt's bus connections are shared by the whole process: when the accessibility bridge asks for the
// session bus on the GUI thread, it gets this one, or waits for it while it is being made. Without a
// bus the connection stays unconnected, which is what the bridge would have found itself.
SessionBusPreload::SessionBusPreload()
{
    // Qt takes the first thread that uses it for the main thread: this one, not the one below.
    QThread::currentThread();
    m_connect = std::jthread([] { QDBusConnection::sessionBus(); });
}
