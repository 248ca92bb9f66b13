#include "api_base_url.h"
#include "app.h"
#include "command_line.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Pellum"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELLUM_VERSION));
    CommandLine commandLine;
    commandLine.answerHelpOrVersion(argc, argv);
    // Qt chooses the input method as the GUI application starts.
    if (commandLine.virtualKeyboard())
        qputenv("QT_IM_MODULE", "qtvirtualkeyboard");

    const QGuiApplication application(argc, argv);
    commandLine.process(application);
    const App root(QString::fromLatin1(apiBaseUrl), commandLine.idleLogout(),
                   commandLine.kiosk() ? App::WindowMode::Kiosk : App::WindowMode::Windowed);
    return QGuiApplication::exec();
}
