#include "settings/setup_problem.h"

#include "app/qml_module.h"
#include "core/logging.h"
#include "theme/application_fonts.h"

#include <QQmlApplicationEngine>
#include <QUrl>

void showSetupProblem(QQmlApplicationEngine &engine, const QString &message)
{
    // A font that fails to load leaves its text in a fallback face; the message shows all the same.
    for (const FontLoadFailure &failure : loadApplicationFonts())
        qCWarning(lcUi).noquote() << "Font" << failure.resource << "not loaded:" << failure.reason;
    useQmlModule(engine);
    engine.setInitialProperties({{QStringLiteral("message"), message}});
    engine.load(QUrl(QStringLiteral("qrc:/Pellum/settings/SetupProblemWindow.qml")));
}
