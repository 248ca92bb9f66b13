#include "app.h"

#include "theme/app_text_theme.h"
#include "core/logging.h"
#include "store/storage_repository.h"
#include "qml_module.h"
#include "components/accessible_button.h"

#include <QJSEngine>
#include <QLocale>
#include <QQuickStyle>

namespace {

// The registration of a shared controller: made by `make` on the first lookup, then kept.
template <typename Bloc, typename Make> Bloc *lookup(std::unique_ptr<Bloc> &registration, Make make)
{
    if (!registration) {
        registration = make();
        QJSEngine::setObjectOwnership(registration.get(), QJSEngine::CppOwnership);
    }
    return registration.get();
}

} // namespace

MyApp *MyApp::s_instance = nullptr;

MyApp::MyApp(QString baseUrl)
    : m_api(std::move(baseUrl), storedValue(StorageKeys::token), storedValue(StorageKeys::deviceCode))
    , m_router([this] { return employeeBloc()->isLoggedIn(); }, [this] { employeeBloc()->logout(); })
{
    s_instance = this;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A font that fails to load leaves its text in a fallback face; the application goes on.
    for (const FontLoadFailure &failure : loadApplicationFonts())
        qCWarning(lcUi).noquote() << "Font" << failure.resource << "not loaded:" << failure.reason;
    // The style is chosen once per process: it cannot change after a QML engine has loaded.
    if (QQuickStyle::name() != QLatin1String("Material"))
        QQuickStyle::setStyle(QStringLiteral("Material"));
    installAccessibleButtons();
    useQmlModule(m_engine);
    // The terminal is shared: the login screen never shows over a session that is still open. A pop
    // can uncover it while the employee is logged in (a pop runs no guard), so end that session.
    connect(&m_router, &Router::pagesChanged, this, [this] {
        if (m_router.pages().constLast().name == QLatin1String("home") && employeeBloc()->isLoggedIn())
            employeeBloc()->logout();
    });
    m_router.start();
    m_engine.load(QUrl(QStringLiteral("qrc:/Pellum/Main.qml")));
}

MyApp::~MyApp()
{
    s_instance = nullptr;
}

MyApp *MyApp::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

EmployeeBloc *MyApp::employeeBloc()
{
    return lookup(m_employeeBloc, [this] { return std::make_unique<EmployeeBloc>(m_api); });
}

LeaveBloc *MyApp::leaveBloc()
{
    return lookup(m_leaveBloc, [this] { return std::make_unique<LeaveBloc>(LeaveRequestRepository(m_api)); });
}

AnnouncementBloc *MyApp::announcementBloc()
{
    return lookup(m_announcementBloc,
                  [this] { return std::make_unique<AnnouncementBloc>(AnnouncementRepository(m_api)); });
}
