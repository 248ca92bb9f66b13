// The client as main.cpp starts it (the same renderer choice, application object, root and window) with the
// benchmarks' probes around it, so the product itself carries no hook. Prints the first frame's
// time; with --code and --pin, logs in and reports each round trip to the dashboard.
#include "first_frame.h"
#include "login_rounds.h"

#include "app/app.h"
#include "app/startup/gui_application.h"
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
#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Pellum"));
    // As a site runs it: the renderer that auto chooses, and how long choosing took.
    const RendererChoice renderer = RendererChoice::choose(RendererSetting::Auto, GraphicsMachine::system());
    renderer.apply();
    std::printf("renderer %s %lld %s\n", qPrintable(renderer.rendererName()),
                static_cast<long long>(renderer.took.count()), qPrintable(renderer.reason));
    const std::unique_ptr<QGuiApplication> madeApplication = makeGuiApplication(argc, argv);
    const QGuiApplication &application = *madeApplication;

    QCommandLineParser parser;
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("The server's base URL."),
                                    QStringLiteral("url"));
    const QCommandLineOption deviceCode(QStringLiteral("device-code"),
                                        QStringLiteral("Store this registered device code first."),
                                        QStringLiteral("code"));
    const QCommandLineOption code(QStringLiteral("code"), QStringLiteral("Log in as this employee."),
                                  QStringLiteral("code"));
    const QCommandLineOption pin(QStringLiteral("pin"), QStringLiteral("The employee's PIN."),
                                 QStringLiteral("pin"));
    const QCommandLineOption logins(QStringLiteral("logins"), QStringLiteral("How many logins (default 1)."),
                                    QStringLiteral("count"), QStringLiteral("1"));
    parser.addOptions({server, deviceCode, code, pin, logins});
    parser.addHelpOption();
    parser.process(application);
    if (!parser.isSet(server))
        parser.showHelp(2);

    if (parser.isSet(deviceCode))
        SecureStore(platform::appSupportDir())
            .set(StorageKeys::deviceCode, parser.value(deviceCode).toStdString());

    // No idle logout: the benchmarks stay on a page for a minute on purpose.
    App root(parser.value(server), std::chrono::milliseconds(0));
    auto *window = qobject_cast<QQuickWindow *>(root.engine().rootObjects().value(0));
    if (!window)
        return 1;
    bench::reportFirstFrame(*window);

    std::optional<bench::LoginRounds> rounds;
    if (parser.isSet(code)) {
        rounds.emplace(root, *window, parser.value(code), parser.value(pin), parser.value(logins).toInt());
        // A second after the first frame, as when a person has typed a code and a PIN: not beside
        // the work that follows start-up (the dashboard's screen loading, the logo's request),
        // which no one could log in before.
        QObject::connect(
            window, &QQuickWindow::frameSwapped, &*rounds,
            [&rounds] { QTimer::singleShot(std::chrono::seconds(1), &*rounds, &bench::LoginRounds::start); },
            Qt::SingleShotConnection);
    }
    return QGuiApplication::exec();
}
