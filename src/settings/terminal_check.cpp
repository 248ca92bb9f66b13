#include "settings/terminal_check.h"

#include "core/blocking_wait.h"
#include "core/carried_languages.h"
#include "core/failure.h"
#include "device/device_repository.h"
#include "graphics/graphics_probe.h"
#include "graphics/graphics_probe_memory.h"
#include "graphics/renderer_choice.h"
#include "net/api_client.h"
#include "net/api_failure.h"
#include "net/system_proxy_lookup.h"
#include "store/platform/app_support_dir.h"
#include "store/storage_repository.h"

#include <QDir>
#include <QLocale>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QStringList>
#include <QTemporaryFile>
#include <QUrl>

#include <optional>

namespace {

class Report {
public:
    explicit Report(std::FILE *out)
        : m_out(out)
    {
    }

    void pass(const char *what, const QString &detail) { line("ok  ", what, detail); }
    void fail(const char *what, const QString &detail)
    {
        m_allPassed = false;
        line("FAIL", what, detail);
    }
    [[nodiscard]] bool allPassed() const { return m_allPassed; }

private:
    void line(const char *verdict, const char *what, const QString &detail)
    {
        std::fprintf(m_out, "%s  %s: %s\n", verdict, what, qPrintable(detail));
        std::fflush(m_out);
    }

    std::FILE *m_out;
    bool m_allPassed = true;
};

QString sourceOf(TerminalOptions::Source source, const QString &settingLocation)
{
    switch (source) {
    case TerminalOptions::Source::GroupPolicy:
        return QStringLiteral("from group policy");
    case TerminalOptions::Source::CommandLine:
        return QStringLiteral("from the command line");
    case TerminalOptions::Source::SystemSetting:
        return QStringLiteral("from %1").arg(settingLocation);
    case TerminalOptions::Source::BuiltIn:
        break;
    }
    return QStringLiteral("built in");
}

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// The renderer in force and why: the setting, or what auto found and how long finding out took. A
// driver no probe has answered for yet is probed here, and its answer kept for the terminal's starts.
QString describeRenderer(const TerminalOptions::InForce<RendererSetting> &setting, const QString &location)
{
    const GraphicsMachine machine = GraphicsMachine::system();
    RendererChoice choice = RendererChoice::choose(setting.value, machine);
    const QString source = sourceOf(setting.source, location);
    if (setting.value != RendererSetting::Auto)
        return QStringLiteral("%1 (%2)").arg(choice.rendererName(), source);
    if (choice.unprobedDriver) {
        const GraphicsProbeAnswer answer = GraphicsProbe::run();
        graphicsProbeMemory::remember(machine.probeMemory, *choice.unprobedDriver, answer);
        const RendererChoice found =
            RendererChoice::probed(answer, QStringLiteral("now remembered for this driver"));
        choice.renderer = found.renderer;
        choice.reason = found.reason;
    }
    return QStringLiteral("%1 (auto, %2: %3; chosen in %4 ms)")
        .arg(choice.rendererName(), source, choice.reason,
             QString::number(double(choice.took.count()) / 1e6, 'f', 2));
}

// The languages in force, as codes: the system's when the setting names none.
QString languagesOf(const QStringList &languages)
{
    return languages.isEmpty()
               ? QStringLiteral("the system's (%1)").arg(carriedLanguages::firstCarried(QLocale::system()))
               : languages.join(QStringLiteral(", "));
}

void reportOptions(Report &report, const TerminalOptions &options, const QString &location)
{
    report.pass("server address", QStringLiteral("%1 (%2)").arg(options.server.value,
                                                                sourceOf(options.server.source, location)));
    report.pass("idle logout", QStringLiteral("%1 s (%2)")
                                   .arg(options.idleLogout.value.count())
                                   .arg(sourceOf(options.idleLogout.source, location)));
    report.pass("kiosk mode", QStringLiteral("%1 (%2)").arg(onOff(options.kiosk.value),
                                                            sourceOf(options.kiosk.source, location)));
    report.pass("on-screen keyboard",
                QStringLiteral("%1 (%2)").arg(onOff(options.virtualKeyboard.value),
                                              sourceOf(options.virtualKeyboard.source, location)));
    report.pass("renderer", describeRenderer(options.renderer, location));
    report.pass("proxy", QStringLiteral("%1 (%2)").arg(options.proxy.value.text(),
                                                       sourceOf(options.proxy.source, location)));
#ifdef Q_OS_WIN
    const QString defaultLogFile = QStringLiteral("the default, in %ProgramData%\\Tarnwick\\Pellum\\logs");
#else
    const QString defaultLogFile = QStringLiteral("none");
#endif
    report.pass("log file", QStringLiteral("%1 (%2)").arg(
                                options.logFile.value.isEmpty() ? defaultLogFile : options.logFile.value,
                                sourceOf(options.logFile.source, location)));
    report.pass("languages", QStringLiteral("%1 (%2)").arg(languagesOf(options.languages.value),
                                                           sourceOf(options.languages.source, location)));
    const QString keyGap = options.badgeKeyGap.value.count() > 0
                               ? QStringLiteral("%1 ms between keys").arg(options.badgeKeyGap.value.count())
                               : QStringLiteral("off");
    report.pass("badge reader",
                QStringLiteral("%1 (%2)").arg(keyGap, sourceOf(options.badgeKeyGap.source, location)));
    report.pass("badge pattern",
                QStringLiteral("%1 (%2)").arg(options.badgePattern.value.pattern(),
                                              sourceOf(options.badgePattern.source, location)));
}

// The store's folder takes a new file: the store writes its file beside such temporary ones.
void checkStoreFolder(Report &report)
{
    const QString folder = QString::fromStdString(platform::appSupportDir().string());
    if (!QDir().mkpath(folder)) {
        report.fail("secure store",
                    QStringLiteral("The folder %1 cannot be made. Check its parent's owner and "
                                   "permissions for this user.")
                        .arg(folder));
        return;
    }
    QTemporaryFile probe(folder + QStringLiteral("/check-XXXXXX"));
    if (!probe.open()) {
        report.fail("secure store",
                    QStringLiteral("The folder %1 is not writable by this user: %2. Give this user "
                                   "the folder.")
                        .arg(folder, probe.errorString()));
        return;
    }
    report.pass("secure store", QStringLiteral("%1 is writable").arg(folder));
}

// The way the requests take to the server; under the system configuration, also what the system
// gave for the server and how long it took to say. Nothing when the look-up did not finish in time.
std::optional<QNetworkProxy> checkRoute(Report &report, ApiClient &api, const TerminalOptions &options)
{
    const QString &server = options.server.value;
    try {
        const QNetworkProxy proxy = blockingWait(api.proxy());
        if (options.proxy.value.mode != ProxySetting::Mode::System)
            return proxy;
        if (const std::optional<std::chrono::milliseconds> took = api.proxyLookupDuration())
            report.pass("system proxy", QStringLiteral("%1 for %2 (looked up in %3 ms)")
                                            .arg(describeProxy(proxy), server)
                                            .arg(took->count()));
        else
            report.pass("system proxy",
                        QStringLiteral("%1 for %2 (a server on this machine is reached directly)")
                            .arg(describeProxy(proxy), server));
        return proxy;
    } catch (const ApiFailure &) {
        report.fail(
            "system proxy",
            QStringLiteral("The system's proxy for %1 was not known within %2 s. Check the system's "
                           "proxy settings (automatic detection, a configuration script), or set the "
                           "proxy option to none or http://host:port.")
                .arg(server)
                .arg(std::chrono::duration_cast<std::chrono::seconds>(ApiClient::transferTimeout).count()));
        return std::nullopt;
    }
}

// " (through the proxy host:port)", or nothing for a direct connection: a failure may be the proxy's.
QString through(const QNetworkProxy &proxy)
{
    if (proxy.type() == QNetworkProxy::NoProxy)
        return {};
    return QStringLiteral(" (through the proxy %1)").arg(describeProxy(proxy));
}

// The TLS handshake alone, for the reasons a certificate is refused, which a request does not give;
// through `proxy`, as the requests go.
QStringList certificateProblems(const QUrl &server, const QNetworkProxy &proxy)
{
    QSslSocket socket;
    socket.setProxy(proxy);
    socket.connectToHostEncrypted(server.host(), quint16(server.port(443)));
    if (socket.waitForEncrypted(int(ApiClient::transferTimeout.count())))
        return {};
    QStringList problems;
    for (const QSslError &error : socket.sslHandshakeErrors())
        problems << error.errorString();
    if (problems.isEmpty())
        problems << socket.errorString();
    return problems;
}

} // namespace

bool checkTerminal(const TerminalOptions &options, const QString &settingLocation,
                   const QString &settingProblem, std::FILE *out)
{
    Report report(out);
    if (!settingProblem.isEmpty()) {
        report.fail("setting",
                    settingProblem + QStringLiteral(" Correct it, or remove it to use the built-in value."));
    } else {
        reportOptions(report, options, settingLocation);
    }
    checkStoreFolder(report);

    ApiClient api(options.server.value, storedValue(StorageKeys::token), storedValue(StorageKeys::deviceCode),
                  options.proxy.value);
    const DeviceRepository device(api);
    QString code;
    try {
        code = blockingWait(device.initUlid());
        report.pass("device code", QStringLiteral("%1, kept in the secure store").arg(code));
    } catch (...) {
        report.fail("device code",
                    describe(std::current_exception()) +
                        QStringLiteral(" The secure store must be readable and writable by this user."));
    }
    // A refused setting is never replaced by another server.
    if (!settingProblem.isEmpty() || code.isEmpty()) {
        report.fail("server", QStringLiteral("not checked"));
        return false;
    }
    const std::optional<QNetworkProxy> route = checkRoute(report, api, options);
    if (!route) {
        report.fail("server", QStringLiteral("not checked"));
        return false;
    }

    const QUrl server(options.server.value);
    try {
        const std::optional<QString> message = blockingWait(device.fetchRegistration());
        report.pass("server", QStringLiteral("%1 answers").arg(options.server.value));
        report.pass("registration", message.value_or(QStringLiteral("registered")));
    } catch (const ApiFailure &failure) {
        if (failure.kind() == ApiFailure::Kind::Insecure) {
            report.fail(
                "server",
                QStringLiteral("The certificate of %1 is not trusted: %2. Install the authority "
                               "that signed it on this machine, or give the server a valid one.")
                    .arg(server.host(), certificateProblems(server, *route).join(QStringLiteral("; "))));
        } else {
            report.fail("server",
                        QStringLiteral("%1%2: %3")
                            .arg(options.server.value, through(*route), QString::fromUtf8(failure.what())));
        }
    } catch (const RaisedFailure &refused) {
        const Failure &failure = refused.failure();
        if (failure.kind != Failure::Kind::Unregistered) {
            report.fail("server", QStringLiteral("%1 refused the registration check: %2")
                                      .arg(options.server.value, failure.message));
            return false;
        }
        report.pass("server", QStringLiteral("%1 answers").arg(options.server.value));
        report.fail("registration", QStringLiteral("%1 Register device code %2 on the admin page of %3.")
                                        .arg(failure.message, code, options.server.value));
    } catch (...) {
        report.fail("server", QStringLiteral("%1 answered the registration check with a failure: %2")
                                  .arg(options.server.value, describe(std::current_exception())));
    }
    return report.allPassed();
}
