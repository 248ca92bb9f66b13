#include "settings/option_table.h"
#include "settings/setup_problem.h"
#include "settings/site_settings.h"
#include "settings/terminal_check.h"
#include "settings/terminal_options.h"
#include "support/fake_server.h"
#include "support/on_thread.h"
#include "support/option_text.h"
#include "support/recording_proxy.h"
#include "support/temp_store.h"
#include "support/tls_server.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <utility>

using namespace std::chrono_literals;
using Source = TerminalOptions::Source;
Q_DECLARE_METATYPE(Source)

namespace {

const QString builtIn = QStringLiteral("http://127.0.0.1:8787");
#ifdef Q_OS_WIN
const QString testKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Tarnwick\\PellumSiteSettingsTest");
#endif

using test::textOf;

// An absolute path on either system: from the root of the drive on Windows.
QString absolutePath(const char *name)
{
    return QDir::rootPath() + QLatin1String(name);
}

// Each option in force by its name, as text, with where it came from.
QHash<QString, std::pair<QString, Source>> optionsInForce(const TerminalOptions &options)
{
    const auto shown = [](const auto &option) { return std::pair{textOf(option.value), option.source}; };
    return {{QStringLiteral("server"), shown(options.server)},
            {QStringLiteral("idle-logout"), shown(options.idleLogout)},
            {QStringLiteral("kiosk"), shown(options.kiosk)},
            {QStringLiteral("virtual-keyboard"), shown(options.virtualKeyboard)},
            {QStringLiteral("renderer"), shown(options.renderer)},
            {QStringLiteral("proxy"), shown(options.proxy)},
            {QStringLiteral("log-file"), shown(options.logFile)},
            {QStringLiteral("languages"), shown(options.languages)},
            {QStringLiteral("badge-key-gap"), shown(options.badgeKeyGap)},
            {QStringLiteral("badge-pattern"), shown(options.badgePattern)}};
}

// The command line's options as CommandLine::given() makes them: `option` set to `value`, if valid.
SiteSettings givenOnTheCommandLine(const QString &option, const QVariant &value)
{
    SiteSettings given;
    if (value.isValid()) {
        optionTable::forEachRow([&](const auto &row) {
            if (QLatin1String(row.name) == option)
                given.*row.given = row.read(value).value;
        });
    }
    return given;
}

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

    // A setting holding `values` as QSettings writes them: in the registry a number is a DWORD, as Group
    // Policy writes its numbers and on/off values; in an INI file it is text.
    [[nodiscard]] QString settingOf(const QVariantMap &values)
    {
#ifdef Q_OS_WIN
        const QString location = QStringLiteral("%1\\%2").arg(testKey).arg(++m_files);
        QSettings stored(location, QSettings::NativeFormat);
#else
        const QString location = m_folder.filePath(QStringLiteral("Pellum-%1.conf").arg(++m_files));
        QSettings stored(location, QSettings::IniFormat);
#endif
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            stored.setValue(value.key(), value.value());
        stored.sync();
        if (stored.status() != QSettings::NoError)
            qFatal("cannot write %s", qPrintable(location));
        return location;
    }

    struct Check {
        bool passed = false;
        QStringList lines;
    };
    // What `pellum --check` gives for `options`, its server's check failing here: nothing listens at the
    // options' address.
    [[nodiscard]] Check check(const TerminalOptions &options, const QString &problem)
    {
        const test::TempStore store;
        const QString path = m_folder.filePath(QStringLiteral("check-%1.txt").arg(++m_files));
        std::FILE *out = std::fopen(qPrintable(path), "w");
        if (!out)
            qFatal("cannot write %s", qPrintable(path));
        const bool passed = checkTerminal(options, QStringLiteral("the site setting"), problem, out);
        std::fclose(out);
        QFile written(path);
        // Text mode: on Windows the report's lines end with CR LF.
        if (!written.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(path));
        return {.passed = passed,
                .lines = QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
    }

private slots:
    // The suite shows every option the client reads, by its name (the renderer's older name aside).
    void initTestCase()
    {
        QStringList shown = optionsInForce(TerminalOptions::resolve({}, builtIn)).keys();
        QStringList read = optionTable::names();
        read.removeOne(QStringLiteral("software-render"));
        shown.sort();
        read.sort();
        QCOMPARE(shown, read);
    }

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
        QTest::newRow("renderer none of the three")
            << QByteArray("renderer=opengl\n") << ""
            << "The setting renderer in %1 is refused: it takes auto, gpu or software.";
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
            QCOMPARE(TerminalOptions::resolve({.site = read.settings}, builtIn).server.value, server);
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

    // The proxy takes one of three forms, the log file an absolute path or nothing, the badge reader's
    // key gap milliseconds and its pattern a regular expression with one capture group: each value as
    // the setting holds it, in force as --check shows it, or refused with a reason that names it
    // (without a password it holds).
    void proxyAndLogFileTakeTheirForms_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("refusal"); ///< what follows "The setting … is refused: "
        const QString notAProxy =
            QStringLiteral("\"%1\" is not a proxy; it takes system (the system's proxy settings), none (no "
                           "proxy) or http://host:port (an HTTP proxy, with no user, password or path).");
        const auto proxy = [](const char *name, const QString &stored, const QString &inForce) {
            QTest::newRow(name) << "proxy" << stored << inForce << QString();
        };
        const auto refusedProxy = [&notAProxy](const char *name, const QString &stored,
                                               const QString &shown) {
            QTest::newRow(name) << "proxy" << stored << QString() << notAProxy.arg(shown);
        };
        proxy("proxy: system", "system", "system");
        proxy("proxy: none, in capitals", "NONE", "none");
        proxy("proxy: an HTTP proxy by name", "http://Proxy.Example.com:3128",
              "http://proxy.example.com:3128");
        proxy("proxy: an HTTP proxy by IPv4 address", "http://10.0.0.1:8080", "http://10.0.0.1:8080");
        proxy("proxy: an HTTP proxy by IPv6 address", "http://[fd00::1]:3128", "http://[fd00::1]:3128");
        refusedProxy("proxy: https", "https://proxy.example.com:3128", "https://proxy.example.com:3128");
        refusedProxy("proxy: with a user and password", "http://kiosk:secret@proxy.example.com:3128",
                     "http://...@proxy.example.com:3128");
        refusedProxy("proxy: with a path", "http://proxy.example.com:3128/",
                     "http://proxy.example.com:3128/");
        refusedProxy("proxy: without a port", "http://proxy.example.com", "http://proxy.example.com");
        refusedProxy("proxy: port 0", "http://proxy.example.com:0", "http://proxy.example.com:0");
        refusedProxy("proxy: port past 65535", "http://proxy.example.com:65536",
                     "http://proxy.example.com:65536");
        refusedProxy("proxy: not an IPv6 address", "http://[fd00::g]:3128", "http://[fd00::g]:3128");
        refusedProxy("proxy: SOCKS", "socks5://proxy.example.com:1080", "socks5://proxy.example.com:1080");
        refusedProxy("proxy: empty", "", "");
        const QString path = absolutePath("logs/pellum.log");
        QTest::newRow("log file: an absolute path") << "log-file" << path << path << QString();
        QTest::newRow("log file: empty, the default")
            << "log-file" << QString("") << QString("") << QString();
        QTest::newRow("log file: a relative path")
            << "log-file" << QString("logs/pellum.log") << QString()
            << QStringLiteral(
                   "\"logs/pellum.log\" is not an absolute path; it takes the log file's absolute path, "
                   "or nothing for the default file.");
        const QString notAGap = QStringLiteral("it takes a number of milliseconds from 0 to 500.");
        QTest::newRow("badge key gap: 0, off") << "badge-key-gap"
                                               << "0"
                                               << "0" << QString();
        QTest::newRow("badge key gap: the longest") << "badge-key-gap"
                                                    << " 500 "
                                                    << "500" << QString();
        QTest::newRow("badge key gap: past the longest") << "badge-key-gap"
                                                         << "501" << QString() << notAGap;
        QTest::newRow("badge key gap: seconds") << "badge-key-gap"
                                                << "0.03" << QString() << notAGap;
        QTest::newRow("badge pattern: a prefix and a suffix") << "badge-pattern"
                                                              << R"(;(\d+)\?)"
                                                              << R"(;(\d+)\?)" << QString();
        QTest::newRow("badge pattern: a named group beside non-capturing ones")
            << "badge-pattern"
            << R"((?:%B)(?<code>\d{4,})(?:\^.*)?)"
            << R"((?:%B)(?<code>\d{4,})(?:\^.*)?)" << QString();
        QTest::newRow("badge pattern: not a regular expression")
            << "badge-pattern"
            << R"(;(\d+)" << QString()
            << QStringLiteral("\";(\\d+\" is not a regular expression: missing closing parenthesis at "
                              "character 5.");
        QTest::newRow("badge pattern: no group")
            << "badge-pattern"
            << R"(\d+)" << QString()
            << QStringLiteral("\"\\d+\" has 0 capture groups; it takes a regular expression with exactly "
                              "one, which picks the code out of the read.");
        QTest::newRow("badge pattern: two groups")
            << "badge-pattern"
            << R"((\w)(\d+))" << QString()
            << QStringLiteral("\"(\\w)(\\d+)\" has 2 capture groups; it takes a regular expression "
                              "with exactly one, which picks the code out of the read.");
    }
    void proxyAndLogFileTakeTheirForms()
    {
        QFETCH(QString, option);
        QFETCH(QString, stored);
        QFETCH(QString, inForce);
        QFETCH(QString, refusal);
        const QString location = settingOf({{option, stored}});

        const SiteSettingsRead read = siteSettings::read(location);

        if (!refusal.isEmpty()) {
            QCOMPARE(read.problem,
                     QStringLiteral("The setting %1 in %2 is refused: %3").arg(option, location, refusal));
            return;
        }
        QCOMPARE(read.problem, QString());
        const auto held = optionsInForce(TerminalOptions::resolve({.site = read.settings}, builtIn));
        QCOMPARE(held.value(option).first, inForce);
        QCOMPARE(held.value(option).second, Source::SystemSetting);
    }

    // The languages are codes the client carries, in any letter case, with - or _; an INI file gives
    // a value with commas as a list, the registry as a text. A code it does not carry is refused,
    // named.
    void languagesAreCarriedOnes_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<QString>("refusal"); ///< what follows "The setting … is refused: "
        QTest::newRow("a list, as an INI file gives it")
            << QVariant(QStringList{"en", " DE", "pt-br"}) << "en,de,pt_BR" << QString();
        QTest::newRow("a text, as the registry gives it") << QVariant("ar, en") << "ar,en" << QString();
        QTest::newRow("one") << QVariant("hi") << "hi" << QString();
        QTest::newRow("one named twice") << QVariant("fr,FR") << "fr" << QString();
        QTest::newRow("none: the system's") << QVariant("") << "" << QString();
        QTest::newRow("one not carried")
            << QVariant("en,tlh") << QString()
            << QStringLiteral("\"tlh\" is not a language this terminal carries; it takes languages from en, "
                              "de, fr, es, pt_BR, hi, ar, separated by commas, the site's default first.");
    }
    void languagesAreCarriedOnes()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, inForce);
        QFETCH(QString, refusal);
        const QString location = settingOf({{QStringLiteral("languages"), stored}});

        const SiteSettingsRead read = siteSettings::read(location);

        if (!refusal.isEmpty()) {
            QCOMPARE(read.problem,
                     QStringLiteral("The setting languages in %1 is refused: %2").arg(location, refusal));
            return;
        }
        QCOMPARE(read.problem, QString());
        const auto held = optionsInForce(TerminalOptions::resolve({.site = read.settings}, builtIn));
        QCOMPARE(held.value(QStringLiteral("languages")), std::pair(inForce, Source::SystemSetting));
    }

    // Each option from the first source that holds it: the group policy (its numbers and on/off values
    // DWORDs in the registry, as Group Policy writes them), the command line, the site setting, else
    // the built-in value; every other option stays built in.
    void policyOverCommandLineOverSettingOverBuiltIn_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QVariant>("policy");
        QTest::addColumn<QVariant>("commandLine");
        QTest::addColumn<QVariant>("site");
        QTest::addColumn<QString>("inForce");
        QTest::addColumn<Source>("source");
        const QVariant none;
        const QString policy = QStringLiteral("https://policy.example.com");
        const QString given = QStringLiteral("https://given.example.com");
        const QString site = QStringLiteral("https://site.example.com:8443");
        // option, group policy, command line, site setting: in force, from
        QTest::newRow("server: group policy first") << "server" << QVariant(policy) << QVariant(given)
                                                    << QVariant(site) << policy << Source::GroupPolicy;
        QTest::newRow("server: command line over setting")
            << "server" << none << QVariant(given) << QVariant(site) << given << Source::CommandLine;
        QTest::newRow("server: setting over built-in")
            << "server" << none << none << QVariant(site) << site << Source::SystemSetting;
        QTest::newRow("server: built in") << "server" << none << none << none << builtIn << Source::BuiltIn;
        QTest::newRow("idle logout: group policy first") << "idle-logout" << QVariant(45) << QVariant("30")
                                                         << QVariant("20") << "45" << Source::GroupPolicy;
        QTest::newRow("idle logout: group policy's 0 over the command line")
            << "idle-logout" << QVariant(0) << QVariant("30") << none << "0" << Source::GroupPolicy;
        QTest::newRow("idle logout: command line over setting")
            << "idle-logout" << none << QVariant("0") << QVariant("20") << "0" << Source::CommandLine;
        QTest::newRow("idle logout: setting over built-in")
            << "idle-logout" << none << none << QVariant("20") << "20" << Source::SystemSetting;
        QTest::newRow("idle logout: built in")
            << "idle-logout" << none << none << none << "60" << Source::BuiltIn;
        QTest::newRow("kiosk: group policy off over the command line")
            << "kiosk" << QVariant(0) << QVariant(true) << QVariant("true") << "false" << Source::GroupPolicy;
        QTest::newRow("kiosk: command line over setting")
            << "kiosk" << none << QVariant(true) << QVariant("false") << "true" << Source::CommandLine;
        QTest::newRow("kiosk: setting over built-in")
            << "kiosk" << none << none << QVariant("true") << "true" << Source::SystemSetting;
        QTest::newRow("kiosk: built in") << "kiosk" << none << none << none << "false" << Source::BuiltIn;
        QTest::newRow("on-screen keyboard: group policy on over setting")
            << "virtual-keyboard" << QVariant(1) << none << QVariant("false") << "true"
            << Source::GroupPolicy;
        QTest::newRow("on-screen keyboard: command line over setting")
            << "virtual-keyboard" << none << QVariant(true) << QVariant("no") << "true"
            << Source::CommandLine;
        QTest::newRow("on-screen keyboard: setting over built-in")
            << "virtual-keyboard" << none << none << QVariant("yes") << "true" << Source::SystemSetting;
        QTest::newRow("on-screen keyboard: built in")
            << "virtual-keyboard" << none << none << none << "false" << Source::BuiltIn;
        QTest::newRow("software renderer: group policy off (gpu) over the command line")
            << "software-render" << QVariant(0) << QVariant(true) << QVariant("1") << "gpu"
            << Source::GroupPolicy;
        QTest::newRow("software renderer: command line over setting")
            << "software-render" << none << QVariant(true) << QVariant("0") << "software"
            << Source::CommandLine;
        QTest::newRow("software renderer: setting over built-in")
            << "software-render" << none << none << QVariant("true") << "software" << Source::SystemSetting;
        QTest::newRow("renderer: group policy over the command line")
            << "renderer" << QVariant("gpu") << QVariant("software") << none << "gpu" << Source::GroupPolicy;
        QTest::newRow("renderer: command line over setting")
            << "renderer" << none << QVariant("Software") << QVariant("gpu") << "software"
            << Source::CommandLine;
        QTest::newRow("renderer: setting over built-in")
            << "renderer" << none << none << QVariant(" gpu ") << "gpu" << Source::SystemSetting;
        QTest::newRow("renderer: built in")
            << "renderer" << none << none << none << "auto" << Source::BuiltIn;
        const QString proxy = QStringLiteral("http://proxy.example.com:3128");
        QTest::newRow("proxy: group policy first") << "proxy" << QVariant("none") << QVariant(proxy)
                                                   << QVariant("system") << "none" << Source::GroupPolicy;
        QTest::newRow("proxy: command line over setting")
            << "proxy" << none << QVariant(proxy) << QVariant("none") << proxy << Source::CommandLine;
        QTest::newRow("proxy: setting over built-in")
            << "proxy" << none << none << QVariant(proxy) << proxy << Source::SystemSetting;
        QTest::newRow("proxy: built in") << "proxy" << none << none << none << "system" << Source::BuiltIn;
        const QString policyLog = absolutePath("policy/pellum.log");
        const QString givenLog = absolutePath("given/pellum.log");
        const QString siteLog = absolutePath("site/pellum.log");
        QTest::newRow("log file: group policy first")
            << "log-file" << QVariant(policyLog) << QVariant(givenLog) << QVariant(siteLog) << policyLog
            << Source::GroupPolicy;
        QTest::newRow("log file: the command line's empty path, the default, over setting")
            << "log-file" << none << QVariant(QString("")) << QVariant(siteLog) << "" << Source::CommandLine;
        QTest::newRow("log file: setting over built-in")
            << "log-file" << none << none << QVariant(siteLog) << siteLog << Source::SystemSetting;
        QTest::newRow("log file: built in") << "log-file" << none << none << none << "" << Source::BuiltIn;
        QTest::newRow("languages: group policy first") << "languages" << QVariant("de,en") << QVariant("ar")
                                                       << QVariant("fr") << "de,en" << Source::GroupPolicy;
        QTest::newRow("languages: command line over setting")
            << "languages" << none << QVariant("ar,en") << QVariant("fr") << "ar,en" << Source::CommandLine;
        QTest::newRow("languages: setting over built-in")
            << "languages" << none << none << QVariant("fr") << "fr" << Source::SystemSetting;
        QTest::newRow("languages: built in, the system's")
            << "languages" << none << none << none << "" << Source::BuiltIn;
        QTest::newRow("badge key gap: group policy off over the command line")
            << "badge-key-gap" << QVariant(0) << QVariant("40") << QVariant("50") << "0"
            << Source::GroupPolicy;
        QTest::newRow("badge key gap: command line over setting")
            << "badge-key-gap" << none << QVariant("40") << QVariant("50") << "40" << Source::CommandLine;
        QTest::newRow("badge key gap: setting over built-in")
            << "badge-key-gap" << none << none << QVariant("50") << "50" << Source::SystemSetting;
        QTest::newRow("badge key gap: built in")
            << "badge-key-gap" << none << none << none << "30" << Source::BuiltIn;
        QTest::newRow("badge pattern: group policy first")
            << "badge-pattern" << QVariant(";(\\d+)\\?") << QVariant("(\\d+)") << QVariant("0*(\\d+)")
            << ";(\\d+)\\?" << Source::GroupPolicy;
        QTest::newRow("badge pattern: command line over setting")
            << "badge-pattern" << none << QVariant("(\\d+)") << QVariant("0*(\\d+)") << "(\\d+)"
            << Source::CommandLine;
        QTest::newRow("badge pattern: setting over built-in")
            << "badge-pattern" << none << none << QVariant("0*(\\d+)") << "0*(\\d+)" << Source::SystemSetting;
        QTest::newRow("badge pattern: built in")
            << "badge-pattern" << none << none << none << "\\s*(.*?)\\s*" << Source::BuiltIn;
    }
    void policyOverCommandLineOverSettingOverBuiltIn()
    {
        QFETCH(QString, option);
        QFETCH(QVariant, policy);
        QFETCH(QVariant, commandLine);
        QFETCH(QVariant, site);
        QFETCH(QString, inForce);
        QFETCH(Source, source);
        const auto readOf = [this, &option](const QVariant &value) {
            if (!value.isValid())
                return SiteSettingsRead{};
            return siteSettings::read(settingOf({{option, value}}));
        };
        const SiteSettingsRead policyRead = readOf(policy);
        const SiteSettingsRead siteRead = readOf(site);
        QCOMPARE(policyRead.problem, QString());
        QCOMPARE(siteRead.problem, QString());

        const auto held = optionsInForce(
            TerminalOptions::resolve({.policy = policyRead.settings,
                                      .commandLine = givenOnTheCommandLine(option, commandLine),
                                      .site = siteRead.settings},
                                     builtIn));

        // software-render is the renderer's older name.
        const QString inForceAs =
            option == QLatin1String("software-render") ? QStringLiteral("renderer") : option;
        QCOMPARE(held.value(inForceAs).first, inForce);
        QCOMPARE(held.value(inForceAs).second, source);
        for (auto other = held.cbegin(); other != held.cend(); ++other) {
            if (other.key() != inForceAs)
                QCOMPARE(other->second, Source::BuiltIn);
        }
    }

    // A value of the group policy that the client refuses stops the terminal as a refused setting does,
    // named by the policy's key and value; none of the policy is then in force, not even the values
    // read before the refused one.
    void refusedPolicyValueIsAProblem_data()
    {
        QTest::addColumn<QVariantMap>("policy");
        QTest::addColumn<QString>("problem");
        const QString https = QStringLiteral("https://hr.example.com");
        QTest::newRow("plain http to another host")
            << QVariantMap{{"server", "http://hr.example.com"}, {"kiosk", 1}}
            << "The setting server in %1 is refused: \"http://hr.example.com\" uses plain http to a host "
               "that "
               "is not this machine; the access token must not travel in the clear. Use https.";
        QTest::newRow("idle logout beyond a day")
            << QVariantMap{{"server", https}, {"idle-logout", 86401}}
            << "The setting idle-logout in %1 is refused: it takes a number of seconds from 0 to 86400.";
        QTest::newRow("idle logout a DWORD past 2^31, read as negative")
            << QVariantMap{{"server", https}, {"idle-logout", -1}}
            << "The setting idle-logout in %1 is refused: it takes a number of seconds from 0 to 86400.";
        QTest::newRow("kiosk neither 1 nor 0")
            << QVariantMap{{"server", https}, {"idle-logout", 30}, {"kiosk", 2}}
            << "The setting kiosk in %1 is refused: it takes true or false.";
        QTest::newRow("badge key gap past the longest")
            << QVariantMap{{"server", https}, {"badge-key-gap", 501}}
            << "The setting badge-key-gap in %1 is refused: it takes a number of milliseconds from 0 to 500.";
    }
    void refusedPolicyValueIsAProblem()
    {
        QFETCH(QVariantMap, policy);
        QFETCH(QString, problem);
        const QString location = settingOf(policy);

        const SiteSettingsRead read = siteSettings::read(location);

        QCOMPARE(read.problem, problem.arg(location));
        for (const auto &[shown, source] :
             optionsInForce(TerminalOptions::resolve({.policy = read.settings}, builtIn)))
            QCOMPARE(source, Source::BuiltIn);
    }

    // A source that gives the renderer in both forms: the renderer, whichever comes first in it.
    void rendererOverItsOlderForm()
    {
        for (const QByteArray &file : {QByteArray("software-render=true\nrenderer=gpu\n"),
                                       QByteArray("renderer=gpu\nsoftware-render=true\n")}) {
            const SiteSettingsRead read = siteSettings::read(settingFile(file));
            QCOMPARE(read.problem, QString());
            QCOMPARE(read.settings.renderer, std::optional(RendererSetting::Gpu));
        }
    }

    // pellum --check names where each option came from, and over a refused value fails without
    // asking any server.
    void checkNamesWhereEachOptionCameFrom()
    {
        const TerminalOptions options = TerminalOptions::resolve(
            {.policy = {.server = QStringLiteral("http://127.0.0.1:1"), .renderer = RendererSetting::Gpu},
             .commandLine = {.idleLogout = 45s, .renderer = RendererSetting::Software, .badgeKeyGap = 0ms},
             .site = {.kiosk = true, .logFile = absolutePath("site/pellum.log")}},
            builtIn);

        const Check given = check(options, {});
        QCOMPARE(given.lines.mid(0, 7), QStringList({
                                            "ok    server address: http://127.0.0.1:1 (from group policy)",
                                            "ok    idle logout: 45 s (from the command line)",
                                            "ok    kiosk mode: on (from the site setting)",
                                            "ok    on-screen keyboard: off (built in)",
                                            "ok    renderer: gpu (from group policy)",
                                            "ok    proxy: system (built in)",
                                            QStringLiteral("ok    log file: %1 (from the site setting)")
                                                .arg(absolutePath("site/pellum.log")),
                                        }));
        // After the languages, which name the system's.
        QCOMPARE(given.lines.mid(8, 2), QStringList({
                                            "ok    badge reader: off (from the command line)",
                                            R"(ok    badge pattern: \s*(.*?)\s* (built in))",
                                        }));

        const QString problem = QStringLiteral("The setting kiosk in the group policy is refused.");
        const Check refused = check(options, problem);
        QVERIFY(!refused.passed);
        QCOMPARE(refused.lines.first(),
                 QStringLiteral("FAIL  setting: %1 Correct it, or remove it to use the built-in value.")
                     .arg(problem));
        QCOMPARE(refused.lines.last(), QStringLiteral("FAIL  server: not checked"));
    }

    // pellum --check reaches the server the way the proxy setting names, as the terminal's requests do;
    // under the system configuration it shows what the system gave for the server (here the
    // environment's http_proxy, on Linux) and how long it took.
    void checkTakesTheWayTheProxySettingNames_data()
    {
        QTest::addColumn<QString>("setting"); ///< "{proxy}" stands for the test proxy's address
        QTest::addColumn<bool>("serverByName");
        QTest::addColumn<bool>("throughProxy");
        QTest::addColumn<QString>(
            "systemLine"); ///< a pattern; "{server}" and "{proxy}" stand for their ports
        QTest::newRow("an HTTP proxy") << "{proxy}" << false << true << "";
        QTest::newRow("none") << "none" << false << false << "";
        QTest::newRow("system, to this machine")
            << "system" << false << false
            << R"(^ok    system proxy: DIRECT for http://127\.0\.0\.1:{server} \(a server on this machine is reached directly\)$)";
#ifndef Q_OS_WIN
        QTest::newRow("system, to a server by name")
            << "system" << true << true
            << R"(^ok    system proxy: 127\.0\.0\.1:{proxy} for http://hr\.pellum\.test:{server} \(looked up in \d+ ms\)$)";
#endif
    }
    void checkTakesTheWayTheProxySettingNames()
    {
        QFETCH(QString, setting);
        QFETCH(bool, serverByName);
        QFETCH(bool, throughProxy);
        QFETCH(QString, systemLine);
        test::FakeServer server;
        server.answer("GET", "/api/device-info", {200, R"({"message": "Front desk"})"});
        test::RecordingProxy proxy;
        test::setSystemProxy(proxy.address());
        const QString address = serverByName ? test::byName(server.baseUrl()) : server.baseUrl();
        const TerminalOptions options =
            TerminalOptions::resolve({.commandLine = {.server = address,
                                                      .proxy = ProxySetting::fromText(setting.replace(
                                                          QStringLiteral("{proxy}"), proxy.address()))}},
                                     builtIn);

        const Check checked = check(options, {});
        test::clearSystemProxy();

        QVERIFY2(checked.passed, qPrintable(checked.lines.join(u'\n')));
        QVERIFY(checked.lines.contains(QStringLiteral("ok    server: %1 answers").arg(address)));
        const QStringList systemLines = checked.lines.filter(QStringLiteral("system proxy:"));
        if (systemLine.isEmpty()) {
            QCOMPARE(systemLines, QStringList());
        } else {
            QCOMPARE(systemLines.size(), 1);
            const QRegularExpression pattern(
                systemLine.replace(QStringLiteral("{server}"), QString::number(QUrl(server.baseUrl()).port()))
                    .replace(QStringLiteral("{proxy}"), QString::number(QUrl(proxy.address()).port())));
            QVERIFY2(pattern.match(systemLines.first()).hasMatch(), qPrintable(systemLines.first()));
        }
        QCOMPARE(proxy.passed(), throughProxy
                                     ? QStringList{QStringLiteral("GET %1/api/device-info").arg(address)}
                                     : QStringList());
    }

    // --check's own TLS handshake, which names why a certificate is refused, takes the way the requests
    // take: through the proxy's tunnel. Every handshake the server saw, the request's and the check's,
    // came through the proxy.
    void checkProbesTheCertificateThroughTheProxy()
    {
        if (!test::TlsServer::canMakeCertificates())
            QSKIP("The openssl command, which makes the test server's certificate, is not on this machine.");
        // The handshake blocks this thread: the servers answer from threads of their own.
        test::OnThread<test::TlsServer> server(m_folder.path());
        test::OnThread<test::RecordingProxy> proxy;
        const QString address = server.call([](const test::TlsServer &tls) { return tls.baseUrl(); });
        const TerminalOptions options = TerminalOptions::resolve(
            {.commandLine = {.server = address,
                             .proxy = ProxySetting::fromText(proxy.call(
                                 [](const test::RecordingProxy &through) { return through.address(); }))}},
            builtIn);

        const Check checked = check(options, {});

        const QStringList refused = checked.lines.filter(
            QStringLiteral("FAIL  server: The certificate of 127.0.0.1 is not trusted: "));
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().contains(QStringLiteral("self-signed")), qPrintable(refused.first()));
        const QStringList passed =
            proxy.call([](const test::RecordingProxy &through) { return through.passed(); });
        QVERIFY2(passed.size() >= 2, qPrintable(passed.join(u' ')));
        QCOMPARE(QSet<QString>(passed.cbegin(), passed.cend()),
                 QSet<QString>{QStringLiteral("CONNECT 127.0.0.1:%1").arg(QUrl(address).port())});
        QCOMPARE(server.call([](const test::TlsServer &tls) { return tls.handshakes(); }),
                 int(passed.size()));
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
