#include "kiosk/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <future>
#include <memory>

using namespace std::chrono_literals;

class TestSingleInstance : public QObject {
    Q_OBJECT

    // A name of each case's own, so that no case meets another's lock or a terminal that runs here.
    QString m_name;

private slots:
    void init() { m_name = QStringLiteral("pellum-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128)); }

    void aLaterStartHandsOverToTheRunningOne()
    {
        const SingleInstance running(m_name);
        QVERIFY(running.isPrimary());
        QSignalSpy activation(&running, &SingleInstance::activationRequested);

        const SingleInstance later(m_name);
        QVERIFY(!later.isPrimary());
        // From a thread of its own, as from a process of its own: on Windows a write to the pipe ends
        // only once the running terminal's event loop has read it.
        auto handedOver = std::async(std::launch::async, [&later] { return later.handOver(); });
        QVERIFY(activation.wait(5000));
        QVERIFY(handedOver.get());
        QCOMPARE(activation.count(), 1);
    }

    void theLockGoesWithItsHolder()
    {
        auto first = std::make_unique<SingleInstance>(m_name);
        QVERIFY(first->isPrimary());
        first.reset();
        const SingleInstance next(m_name);
        QVERIFY(next.isPrimary());
    }

    void aServerLeftByACrashIsNoObstacle()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows removes a pipe with its last handle: nothing can be left behind");
#else
        // A terminal killed while it ran leaves its socket file; the kernel has released its lock.
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        QFile leftover(QDir(folder).filePath(m_name + QStringLiteral(".socket")));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();

        const SingleInstance running(m_name);
        QVERIFY(running.isPrimary());
        QSignalSpy activation(&running, &SingleInstance::activationRequested);
        const SingleInstance later(m_name);
        auto handedOver = std::async(std::launch::async, [&later] { return later.handOver(); });
        QVERIFY(activation.wait(5000));
        QVERIFY(handedOver.get());
#endif
    }

    void aHandOverWithNobodyListeningGivesUp()
    {
        // Holding the lock without listening: the running terminal that never answers.
        const auto lock = InstanceLock::tryAcquire(m_name);
        QVERIFY(lock && lock->problem().isEmpty());
        const SingleInstance later(m_name);
        QVERIFY(!later.isPrimary());
        QVERIFY(!later.handOver(300ms));
    }

    void aStrayClientIsNotAHandOver()
    {
#ifdef Q_OS_WIN
        QSKIP("the pipe's name carries the session's number; the hand-over case covers its server");
#else
        const SingleInstance running(m_name);
        QSignalSpy activation(&running, &SingleInstance::activationRequested);
        QLocalSocket stray;
        stray.connectToServer(QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))
                                  .filePath(m_name + QStringLiteral(".socket")));
        QVERIFY(stray.waitForConnected(5000));
        stray.write(QByteArray(4096, 'x'));
        QVERIFY(stray.waitForBytesWritten(5000));
        QTRY_COMPARE_WITH_TIMEOUT(stray.state(), QLocalSocket::UnconnectedState, 5000);
        QCOMPARE(activation.count(), 0);
#endif
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
