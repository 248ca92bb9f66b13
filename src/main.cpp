#include "api_base_url.h"
#include "app.h"
#include "command_line.h"
#include "core/logging.h"
#include "gui_application.h"
#include "settings/setup_problem.h"
#include "settings/site_settings.h"
#include "settings/terminal_check.h"
#include "settings/terminal_options.h"
#include "translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Pellum"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELLUM_VERSION));
    CommandLine commandLine;
    commandLine.answerHelpOrVersion(argc, argv);
    const QString settingLocation = siteSettings::systemLocation();
    const SiteSettingsRead site = siteSettings::read(settingLocation);
    if (!site.problem.isEmpty())
        qCCritical(lcSettings).noquote() << site.problem;
    // The arguments' values are checked by process() below, which ends the process on a bad one.
    const TerminalOptions options =
        TerminalOptions::resolve(commandLine.given(), site.settings, QString::fromLatin1(apiBaseUrl));

    if (commandLine.check()) {
        const QCoreApplication application(argc, argv);
        commandLine.process(application);
        return checkTerminal(options, settingLocation, site.problem, stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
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
    QTranslator translator;
    installTranslation(translator, QLocale::system());
    // A refused setting stops the terminal with its reason on the screen: falling back to another
    // server would send the next person's PIN where the site did not mean it to go.
    if (!site.problem.isEmpty()) {
        QQmlApplicationEngine engine;
        showSetupProblem(engine, site.problem);
        QGuiApplication::exec();
        return EXIT_FAILURE;
    }
    const App root(options.server.value, options.idleLogout.value,
                   options.kiosk.value ? App::WindowMode::Kiosk : App::WindowMode::Windowed);
    return QGuiApplication::exec();
}
