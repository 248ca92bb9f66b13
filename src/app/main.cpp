#include "api_base_url.h"
#include "app/app.h"
#include "app/command_line.h"
#include "app/exit_code.h"
#include "app/language.h"
#include "app/parent_console.h"
#include "app/startup/gui_application.h"
#include "core/log_handler.h"
#include "core/logging.h"
#include "graphics/graphics_machine.h"
#include "graphics/graphics_probe.h"
#include "graphics/renderer_choice.h"
#include "kiosk/single_instance.h"
#include "settings/setup_problem.h"
#include "settings/site_settings.h"
#include "settings/terminal_check.h"
#include "settings/terminal_options.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    attachToParentConsole();
    QCoreApplication::setApplicationName(QStringLiteral("Pellum"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELLUM_VERSION));
    CommandLine commandLine;
    commandLine.answerHelpOrVersion(argc, argv);
    if (commandLine.probeGraphics())
        return GraphicsProbe::answer(argc, argv);
    const QString settingLocation = siteSettings::systemLocation();
    const std::optional<QString> policyLocation = siteSettings::policyLocation();
    const SiteSettingsRead policy = policyLocation ? siteSettings::read(*policyLocation) : SiteSettingsRead{};
    const SiteSettingsRead site = siteSettings::read(settingLocation);
    // Either refusal stops the terminal; the administrator's policy is named first, and the site
    // setting's problem shows once it is corrected.
    const QString &settingProblem = policy.problem.isEmpty() ? site.problem : policy.problem;
    // The arguments' values are checked by process() below, which ends the process on a bad one.
    const TerminalOptions options = TerminalOptions::resolve(
        {.policy = policy.settings, .commandLine = commandLine.given(), .site = site.settings},
        QString::fromLatin1(apiBaseUrl));
    // Where an administrator reads the log (the Event Log and a file on Windows), from here on.
    // An empty log-file option keeps the platform's own file (Windows') or none (Linux).
    const LogHandler log = installLogHandler(
        {.file = options.logFile.value.isEmpty() ? std::nullopt : std::optional(options.logFile.value)});
    for (const QString &problem : {policy.problem, site.problem}) {
        if (!problem.isEmpty())
            qCCritical(lcSettings).noquote() << problem;
    }

    if (commandLine.check()) {
        const QCoreApplication application(argc, argv);
        commandLine.process(application);
        return checkTerminal(options, settingLocation, settingProblem, stdout) ? exitCode::normal
                                                                               : exitCode::checkFailed;
    }

    // Qt chooses the input method as the GUI application starts.
    if (options.virtualKeyboard.value)
        qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    const GraphicsMachine machine = GraphicsMachine::system();
    const RendererChoice renderer = RendererChoice::choose(options.renderer.value, machine);
    renderer.apply();
    qCInfo(lcUi).noquote() << "Renderer:" << renderer.rendererName() << "(" + renderer.reason + ")";
    const std::unique_ptr<QGuiApplication> madeApplication = makeGuiApplication(argc, argv);
    const QGuiApplication &application = *madeApplication;
    commandLine.process(application);
    // One terminal per user session: a second start (a double click on the shortcut) brings the
    // running one's window to the front instead of opening another on the same store.
    SingleInstance instance(SingleInstance::sessionName());
    if (!instance.isPrimary())
        return instance.handOver() ? exitCode::normal : exitCode::runningTerminalSilent;
    // A refused setting stops the terminal with its reason on the screen: falling back to another
    // server would send the next person's PIN where the site did not mean it to go.
    if (!settingProblem.isEmpty()) {
        const Language language(options.languages.value);
        QQmlApplicationEngine engine;
        showSetupProblem(engine, settingProblem);
        QGuiApplication::exec();
        return exitCode::refusedSetting;
    }
    App root(options.server.value, options.idleLogout.value,
             options.kiosk.value ? App::WindowMode::Kiosk : App::WindowMode::Windowed, options.proxy.value,
             options.languages.value, options.badgeKeyGap.value, options.badgePattern.value);
    QObject::connect(&instance, &SingleInstance::activationRequested, &root, &App::bringToFront);
    // A driver that nothing tells about is probed once the window shows, for the next start.
    std::optional<GraphicsProbe> probe;
    if (QQuickWindow *window = root.window(); window && renderer.unprobedDriver)
        probe.emplace().rememberOnceShown(*window, machine.probeMemory, *renderer.unprobedDriver);
    return QGuiApplication::exec();
}
