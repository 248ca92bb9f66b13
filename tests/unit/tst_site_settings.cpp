#include "settings/setup_problem.h"
#include "settings/site_settings.h"
#include "settings/terminal_options.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

const QString builtIn = QStringLiteral("http://127.0.0.1:8787");
#ifdef Q_OS_WIN
const QString testKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarnwick\\PellumSiteSettingsTest");
#endif

} // namespace

class TestSiteSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    int m_files = 0;

    // A setting holding `text` (INI lines), or a location where none is for a null text. Each has a
    // location of its own: QSettings keeps what it read of a file while its size and time stay the
    // same. On Windows the setting is a registry key, written here under the user's own hive.
    [[nodiscard]] QString settingFile(const QByteArray &text)
    {
#ifdef Q_OS_WIN
        const QString location = QStringLiteral("%1\\%2").arg(testKey).arg(++m_files);
        QSettings key(location, QSettings::NativeFormat);
        for (const QByteArray &line : text.split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0 && !line.startsWith('#') && !line.startsWith(';'))
                key.setValue(QString::fromUtf8(line.left(equals).trimmed()),
                             QString::fromUtf8(line.mid(equals + 1)));
        }
        key.sync();
        return location;
#else
        const QString path = m_folder.filePath(QStringLiteral("Pellum-%1.conf").arg(++m_files));
        if (!text.isNull()) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
                qFatal("cannot write %s", qPrintable(path));
        }
        return path;
#endif
    }

private slots:
#ifdef Q_OS_WIN
    void cleanupTestCase()
    {
        QSettings(testKey, QSettings::NativeFormat).remove(QString());
    }
#endif

    // The server in force, or the problem that stops the terminal, which names the file and the key.
    void settingGivesTheServerOrAProblem_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("problem");
        QTest::newRow("no file: the built-in server") << QByteArray() << builtIn << "";
        QTest::newRow("every line commented out")
            << QByteArray("[General]\n;server=https://hr.example.com\n# kiosk=true\n") << builtIn << "";
        QTest::newRow("https") << QByteArray("[General]\nserver=https://hr.example.com\n")
                               << "https://hr.example.com"
                               << "";
        QTest::newRow("https with a port")
            << QByteArray("server=https://hr.example.com:8443\n") << "https://hr.example.com:8443"
            << "";
        QTest::newRow("plain http to this machine")
            << QByteArray("server=http://localhost:9000\n") << "http://localhost:9000"
            << "";
        QTest::newRow("plain http to another host")
            << QByteArray("server=http://hr.example.com\n") << ""
            << "The setting server in %1 is refused: \"http://hr.example.com\" uses plain http to a host "
               "that "
               "is not this machine; the access token must not travel in the clear. Use https.";
        QTest::newRow("an address with a path")
            << QByteArray("server=https://hr.example.com/api\n") << ""
            << "The setting server in %1 is refused: \"https://hr.example.com/api\" is not a server address "
               "of "
               "the form https://host[:port].";
        QTest::newRow("garbage")
            << QByteArray("server=\x01\xff garbage\n") << ""
            << "The setting server in %1 is refused: \"\x01\xef\xbf\xbd garbage\" is not a "
               "server address of the form https://host[:port].";
        QTest::newRow("idle logout not a number")
            << QByteArray("idle-logout=soon\n") << ""
            << "The setting idle-logout in %1 is refused: it takes a number of seconds from 0 to 86400.";
        QTest::newRow("kiosk neither true nor false")
            << QByteArray("kiosk=maybe\n") << ""
            << "The setting kiosk in %1 is refused: it takes true or false.";
        QTest::newRow("software renderer neither true nor false")
            << QByteArray("software-render=opengl\n") << ""
            << "The setting software-render in %1 is refused: it takes true or false.";
    }
    void settingGivesTheServerOrAProblem()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, server);
        QFETCH(QString, problem);
        const QString path = settingFile(file);

        const SiteSettingsRead read = siteSettings::read(path);

        QCOMPARE(read.problem, problem.isEmpty() ? QString() : problem.arg(path));
        if (problem.isEmpty())
            QCOMPARE(TerminalOptions::resolve({}, read.settings, builtIn).server.value, server);
    }

    void unreadableSettingIsAProblem()
    {
#ifdef Q_OS_WIN
        QSKIP("A file that cannot be read is the Linux setting's case; the registry has no such thing.");
#endif
        // A folder where the file should be: unreadable whoever runs the test, root included.
        const QString path = m_folder.filePath(QStringLiteral("Pellum.conf"));
        QVERIFY(QDir().mkdir(path));
        const SiteSettingsRead read = siteSettings::read(path);
        QDir().rmdir(path);
        QCOMPARE(read.problem, QStringLiteral("The setting file %1 cannot be read.").arg(path));
        QVERIFY(!read.settings.server);
    }

    // The command line over the setting over the built-in values, each with where it came from.
    void commandLineOverSettingOverBuiltIn()
    {
        using Source = TerminalOptions::Source;
        const SiteSettingsRead site = siteSettings::read(
            settingFile("server=https://hr.example.com\nidle-logout=30\nkiosk=true\nvirtual-keyboard=false\n"
                        "software-render=yes\n"));
        QCOMPARE(site.problem, QString());

        const TerminalOptions fromSetting = TerminalOptions::resolve({}, site.settings, builtIn);
        QCOMPARE(fromSetting.server.value, QStringLiteral("https://hr.example.com"));
        QCOMPARE(fromSetting.server.source, Source::SystemSetting);
        QCOMPARE(fromSetting.idleLogout.value, 30s);
        QCOMPARE(fromSetting.kiosk.value, true);
        QCOMPARE(fromSetting.virtualKeyboard.source, Source::SystemSetting);
        QCOMPARE(fromSetting.softwareRender.value, true);
        QCOMPARE(fromSetting.softwareRender.source, Source::SystemSetting);

        const SiteSettings commandLine{
            .server = QStringLiteral("https://other.example.com"), .idleLogout = 0s, .virtualKeyboard = true};
        const TerminalOptions given = TerminalOptions::resolve(commandLine, site.settings, builtIn);
        QCOMPARE(given.server.value, QStringLiteral("https://other.example.com"));
        QCOMPARE(given.server.source, Source::CommandLine);
        QCOMPARE(given.idleLogout.value, 0s);
        QCOMPARE(given.kiosk.source, Source::SystemSetting);
        QCOMPARE(given.virtualKeyboard.value, true);
        QCOMPARE(given.virtualKeyboard.source, Source::CommandLine);

        const TerminalOptions none = TerminalOptions::resolve({}, {}, builtIn);
        QCOMPARE(none.server.value, builtIn);
        QCOMPARE(none.server.source, Source::BuiltIn);
        QCOMPARE(none.idleLogout.value, 60s);
        QCOMPARE(none.kiosk.value, false);
        QCOMPARE(none.softwareRender.value, false);
        QCOMPARE(none.softwareRender.source, Source::BuiltIn);
    }

    // A refused setting is shown in a window of its own, naming the file, instead of the terminal.
    void refusedSettingIsShownOnTheScreen()
    {
        const QString message =
            QStringLiteral("The setting server in /etc/xdg/Tarnwick/Pellum.conf is refused.");
        QQmlApplicationEngine engine;
        showSetupProblem(engine, message);
        QCOMPARE(engine.rootObjects().size(), 1);
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
        QVERIFY(window);
        auto *shown = window->findChild<QQuickItem *>(QStringLiteral("setupProblemMessage"));
        QVERIFY(shown);
        QCOMPARE(shown->property("text").toString(), message);
    }
};

QTEST_MAIN(TestSiteSettings)
#include "tst_site_settings.moc"
