#include "api_base_url.h"
#include "app/app.h"
#include "app/command_line.h"
#include "app/exit_code.h"
#include "app/language.h"
#include "app/parent_console.h"
#include "app/startup/gui_application.h"
#include "core/log_handler.h"
#include "core/logging.h"
#include "kiosk/single_instance.h"
#include "settings/setup_problem.h"
#include "settings/site_settings.h"
#include "settings/terminal_check.h"
#include "settings/terminal_options.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>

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
    // Qt Quick chooses its renderer as the first window is made. Without a graphics processor, OpenGL
    // runs on a software rasteriser that redraws the whole window for every change; Qt Quick's own
    // software renderer redraws only what changed, which it can since nothing on screen needs a shader.
    if (options.softwareRender.value)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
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
             options.languages.value);
    QObject::connect(&instance, &SingleInstance::activationRequested, &root, &App::bringToFront);
    return QGuiApplication::exec();
}
