// The soak: the client's real root and window, visited again and again in-process against a
// server, with the resident memory and the live QObjects printed along the way.
#include "live_objects.h"
#include "soak.h"

#include "app/app.h"
#include "graphics/graphics_machine.h"
#include "graphics/renderer_choice.h"
#include "store/platform/app_support_dir.h"
#include "store/secure_store.h"
#include "store/storage_repository.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>

int main(int argc, char *argv[])
{
    bench::countLiveObjects();
    QCoreApplication::setApplicationName(QStringLiteral("Pellum"));
    // On the renderer a site's terminal runs on.
    RendererChoice::choose(RendererSetting::Auto, GraphicsMachine::system()).apply();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("The server's base URL."),
                                    QStringLiteral("url"));
    const QCommandLineOption deviceCode(QStringLiteral("device-code"),
                                        QStringLiteral("The registered device code to store first."),
                                        QStringLiteral("code"));
    const QCommandLineOption code(QStringLiteral("code"), QStringLiteral("The employee's code."),
                                  QStringLiteral("code"));
    const QCommandLineOption pin(QStringLiteral("pin"), QStringLiteral("The employee's PIN."),
                                 QStringLiteral("pin"));
    const QCommandLineOption visits(QStringLiteral("visits"),
                                    QStringLiteral("How many visits (default 500)."), QStringLiteral("count"),
                                    QStringLiteral("500"));
    const QCommandLineOption reportAfter(QStringLiteral("report-after"),
                                         QStringLiteral("Report after these visits (default 50,500)."),
                                         QStringLiteral("list"), QStringLiteral("50,500"));
    parser.addOptions({server, deviceCode, code, pin, visits, reportAfter});
    parser.addHelpOption();
    parser.process(application);
    if (!parser.isSet(server) || !parser.isSet(deviceCode) || !parser.isSet(code) || !parser.isSet(pin))
        parser.showHelp(2);

    SecureStore(platform::appSupportDir())
        .set(StorageKeys::deviceCode, parser.value(deviceCode).toStdString());
    QList<int> reports;
    for (const QString &visit : parser.value(reportAfter).split(u','))
        reports << visit.toInt();

    // No idle logout: a slow step must not end the session under the soak.
    App root(parser.value(server), std::chrono::milliseconds(0));
    auto *window = qobject_cast<QQuickWindow *>(root.engine().rootObjects().value(0));
    if (!window)
        return 1;
    bench::Soak soak(root, *window, parser.value(code), parser.value(pin), parser.value(visits).toInt(),
                     reports);
    QTimer::singleShot(0, &soak, &bench::Soak::start);
    return QGuiApplication::exec();
}
