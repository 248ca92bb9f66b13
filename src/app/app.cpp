#include "app/app.h"

#include "app/qml_module.h"
#include "app/startup/login_page_fonts.h"
#include "components/accessible_button.h"
#include "core/logging.h"
#include "store/storage_repository.h"
#include "theme/app_text_theme.h"
#include "theme/application_fonts.h"

#include <QJSEngine>
#include <QQmlComponent>
#include <QQuickWindow>

App *App::s_instance = nullptr;

App::App(QString baseUrl, std::chrono::milliseconds idleLogout, WindowMode windowMode, ProxySetting proxy,
         QStringList languages, std::chrono::milliseconds badgeKeyGap, const QRegularExpression &badgePattern)
    : m_api(std::move(baseUrl), storedValue(StorageKeys::token), storedValue(StorageKeys::deviceCode),
            std::move(proxy))
    , m_session(m_api)
    , m_leave(LeaveRequestRepository(m_api))
    , m_announcements(AnnouncementRepository(m_api))
    , m_router([this] { return m_session.isLoggedIn(); })
    , m_idleLogout(idleLogout)
    , m_idleCursor(windowMode == WindowMode::Kiosk ? std::make_unique<IdleCursor>() : nullptr)
    , m_language(std::move(languages))
    , m_badgeInput(badgeKeyGap, badgePattern)
{
    s_instance = this;
    useQmlModule(m_engine);
    // The window compiles on the engine's loader thread while this thread registers the fonts and
    // wires the controllers.
    const QUrl windowUrl(QStringLiteral("qrc:/Pellum/app/Main.qml"));
    const QQmlComponent windowCompile(&m_engine, windowUrl, QQmlComponent::Asynchronous);
    // A font that fails to load leaves its text in a fallback face; the application goes on.
    for (const FontLoadFailure &failure : loadApplicationFonts())
        qCWarning(lcUi).noquote() << "Font" << failure.resource << "not loaded:" << failure.reason;
    installAccessibleButtons();
    // Paid here, while this thread would wait for the compile, rather than by the first screen; the
    // application's font too, whose details Qt Quick's Text compares its own font's with on its
    // first layout.
    makeFontEngines(loginPageFonts() << QFont());
    warmUpImageProviders(m_engine);
    // The terminal is shared: the login screen never shows over a session that is still open. A pop
    // can uncover it while the employee is logged in (a pop runs no guard), and the Logout route
    // shows it too, so end that session.
    connect(&m_router, &Router::pagesChanged, this, [this] {
        const Router::Route shown = m_router.pages().constLast().route;
        if ((shown == Router::Route::Home || shown == Router::Route::Logout) && m_session.isLoggedIn())
            m_session.logout();
    });
    // What one employee asked for never reaches the next one: the leave and announcement
    // controllers start clean, and drop late answers, whenever no session is open.
    connect(&m_session, &SessionController::statusChanged, this, [this](SessionController::Status status) {
        if (status == SessionController::Status::LoggedIn)
            return;
        m_leave.reset();
        m_announcements.reset();
    });
    // A language chosen on the login page is that visit's: the login page that shows once its
    // session has opened speaks the site's language again. A refused login keeps the choice.
    connect(&m_session, &SessionController::statusChanged, this, [this](SessionController::Status status) {
        if (status == SessionController::Status::LoggedIn)
            m_visitLoggedIn = true;
    });
    connect(&m_router, &Router::pagesChanged, this, [this] {
        const Router::Route shown = m_router.pages().constLast().route;
        if (m_visitLoggedIn && (shown == Router::Route::Home || shown == Router::Route::Logout)) {
            m_visitLoggedIn = false;
            m_language.showSiteDefault();
        }
    });
    connect(&m_language, &Language::changed, &m_engine, &QQmlEngine::retranslate);
    // An employee page left alone ends its session and gives way to the login page; the login page
    // itself waits for ever.
    connect(&m_router, &Router::pagesChanged, this,
            [this] { m_idleLogout.setWatching(m_router.showsEmployeePage()); });
    // Qt 6.4's scene graph renderer keeps a binding set for every texture it has drawn with, for as
    // long as the window lives: each session's pages leave a few behind (their painted items' and
    // the logo's textures), so a terminal left running for weeks would grow without end. When an
    // employee's pages have closed, the renderer drops its caches; its next frames make again the
    // few that the login page needs.
    connect(&m_router, &Router::pagesChanged, this, [this, employeePageShown = false]() mutable {
        const bool shown = m_router.showsEmployeePage();
        if (employeePageShown && !shown)
            releaseGraphicsCaches();
        employeePageShown = shown;
    });
    connect(&m_idleLogout, &IdleLogout::expired, this, [this] {
        qCInfo(lcSession) << "No input on an employee page: the session ends";
        if (m_session.isLoggedIn())
            m_session.logout();
        m_router.go(Router::Route::Home);
    });
    // The next person in line swipes their badge: a session still open ends as Back ends it (its
    // logout first, which the router's guard waits for), and the login page takes their code,
    // whatever page showed.
    connect(&m_session, &SessionController::loginStarted, this, [this] { m_loginUnderWay = true; });
    connect(&m_session, &SessionController::statusChanged, this, [this](SessionController::Status status) {
        if (status != SessionController::Status::Loading)
            m_loginUnderWay = false;
    });
    connect(&m_badgeInput, &BadgeInput::read, this, [this](const QString &code) {
        // The person whose login is under way is still at the terminal: their session opens, and a
        // read after it hands it over.
        if (m_loginUnderWay) {
            qCInfo(lcSession) << "A badge read while a login is under way is dropped";
            return;
        }
        if (m_session.isLoggedIn())
            m_session.logout();
        if (m_router.pages().constLast().route != Router::Route::Home)
            m_router.go(Router::Route::Home);
        emit badgeRead(code);
    });
    connect(&m_badgeInput, &BadgeInput::unreadable, this,
            [this] { m_toasts.error(tr("This badge cannot be read here.")); });
    m_router.start();
    // Once the window has compiled, its first screen (the router starts at Home) compiles on the
    // loader thread while this thread makes the window: the page stack then waits only for what is
    // left of that compile. Compiled together, the two would finish together, and nothing could be
    // made before.
    const QQmlComponent compiledWindow(&m_engine, windowUrl);
    const QQmlComponent firstScreen(&m_engine, Router::screenFile(Router::Route::Home),
                                    QQmlComponent::Asynchronous);
    m_engine.load(windowUrl);
    for (QObject *root : m_engine.rootObjects()) {
        root->installEventFilter(&m_idleLogout);
        root->installEventFilter(&m_badgeInput);
        if (m_idleCursor) {
            root->installEventFilter(m_idleCursor.get());
            root->installEventFilter(&m_closeGuard);
        }
    }
    connect(&m_sessionEnd, &SessionEnd::ending, &m_closeGuard, &CloseGuard::endSession);
}

App::~App()
{
    s_instance = nullptr;
}

void App::releaseGraphicsCaches()
{
    for (QObject *root : m_engine.rootObjects()) {
        if (auto *window = qobject_cast<QQuickWindow *>(root))
            window->releaseResources();
    }
}

QQuickWindow *App::window()
{
    return qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
}

void App::bringToFront()
{
    for (QObject *root : m_engine.rootObjects()) {
        auto *window = qobject_cast<QQuickWindow *>(root);
        if (!window)
            continue;
        if (window->visibility() == QWindow::Minimized || !window->isVisible())
            window->setVisibility(kiosk() ? QWindow::FullScreen : QWindow::Windowed);
        window->raise();
        window->requestActivate();
    }
}

bool App::virtualKeyboard()
{
    return qEnvironmentVariable("QT_IM_MODULE") == QLatin1String("qtvirtualkeyboard");
}

App *App::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}
