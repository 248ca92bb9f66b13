#include "kiosk/single_instance.h"

#include "core/logging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

const QByteArray activate = QByteArrayLiteral("activate\n");

// Where the running terminal listens. Windows' pipe names are machine-wide: the session's number keeps
// each session's apart, and the server takes connections from this user only. On Linux, a socket in
// the user's runtime folder.
QString serverName(const QString &name)
{
#ifdef Q_OS_WIN
    DWORD session = 0;
    ::ProcessIdToSessionId(::GetCurrentProcessId(), &session);
    return QStringLiteral("%1-%2").arg(name).arg(session);
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? name : QDir(folder).filePath(name + QStringLiteral(".socket"));
#endif
}

} // namespace

QString SingleInstance::sessionName()
{
    return QStringLiteral("Tarnwick.Pellum");
}

SingleInstance::SingleInstance(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(serverName(name))
    , m_lock(InstanceLock::tryAcquire(name))
{
    if (!m_lock)
        return;
    if (!m_lock->problem().isEmpty()) {
        qCWarning(lcUi).noquote() << "A second start cannot be told apart:" << m_lock->problem();
        return;
    }
    listen();
}

void SingleInstance::listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // Only the lock's holder gets here: a server left by a terminal that crashed is stale.
    QLocalServer::removeServer(m_name);
    if (!m_server.listen(m_name)) {
        qCWarning(lcUi).noquote() << "A second start cannot hand over to this one:" << m_server.errorString();
        return;
    }
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() > activate.size()) {
                    socket->disconnectFromServer();
                    return;
                }
                if (socket->canReadLine() && socket->readLine() == activate) {
                    qCInfo(lcUi) << "A second start hands over: the window comes to the front";
                    emit activationRequested();
                }
            });
        }
    });
}

bool SingleInstance::handOver(std::chrono::milliseconds wait) const
{
#ifdef Q_OS_WIN
    // The process that the user just started may give the foreground away; the running one may not take it.
    ::AllowSetForegroundWindow(ASFW_ANY);
#endif
    const QDeadlineTimer deadline(wait);
    while (true) {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (socket.waitForConnected(int(std::max<qint64>(deadline.remainingTime(), 0)))) {
            socket.write(activate);
            socket.flush();
            // On Windows the write may be done before flush() returns, leaving nothing to wait for.
            const bool sent =
                socket.bytesToWrite() == 0 ||
                socket.waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 100)));
            socket.disconnectFromServer();
            return sent;
        }
        // The running terminal takes its lock a moment before it listens.
        if (deadline.hasExpired()) {
            qCWarning(lcUi).noquote() << "The running terminal does not answer:" << socket.errorString();
            return false;
        }
        QThread::msleep(50);
    }
}
