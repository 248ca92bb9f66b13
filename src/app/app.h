#pragma once

#include "announcements/announcements_controller.h"
#include "app/language.h"
#include "components/toast_model.h"
#include "kiosk/badge_input.h"
#include "kiosk/close_guard.h"
#include "kiosk/idle_cursor.h"
#include "kiosk/session_end.h"
#include "leave/leave_controller.h"
#include "net/api_client.h"
#include "routes/router.h"
#include "session/idle_logout.h"
#include "session/session_controller.h"

#include <QObject>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

class QQuickWindow;

/// The root: the API client, the feature controllers, the router, the toasts and the QML engine
/// that shows the window. Everything here lives exactly as long as the application.

class App : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(SessionController *session READ session CONSTANT)
    Q_PROPERTY(LeaveController *leave READ leave CONSTANT)
    Q_PROPERTY(AnnouncementsController *announcements READ announcements CONSTANT)
    Q_PROPERTY(Router *router READ router CONSTANT)
    Q_PROPERTY(ToastModel *toasts READ toasts CONSTANT)
    Q_PROPERTY(ApiClient *api READ api CONSTANT)
    Q_PROPERTY(IdleLogout *idleLogout READ idleLogout CONSTANT)
    Q_PROPERTY(Language *language READ language CONSTANT)
    /// Whether the window fills the screen without a frame.
    Q_PROPERTY(bool kiosk READ kiosk CONSTANT)
    /// Whether Qt's on-screen keyboard is the input method (--virtual-keyboard, or QT_IM_MODULE).
    Q_PROPERTY(bool virtualKeyboard READ virtualKeyboard CONSTANT)

public:
    /// A desktop's window, or a kiosk's: full screen, no frame, the pointer hidden while it is still.
    enum class WindowMode { Windowed, Kiosk };

    /// Shows the window; requests go to `baseUrl` (apiBaseUrl in the application) through `proxy`.
    /// Touches no store and no server itself. An employee page left without input for `idleLogout`
    /// (zero: never) ends the session. The window speaks the first of `languages` (the system's
    /// language when empty), or another of them chosen for a visit. A badge reader's keys come at
    /// most `badgeKeyGap` apart (zero: none is recognised), and `badgePattern` picks the code out
    /// of a read (BadgeInput). Not default-constructible, so QML takes the instance from create().
    explicit App(QString baseUrl, std::chrono::milliseconds idleLogout = IdleLogout::defaultTimeout,
                 WindowMode windowMode = WindowMode::Windowed, ProxySetting proxy = {},
                 QStringList languages = {},
                 std::chrono::milliseconds badgeKeyGap = BadgeInput::defaultKeyGap,
                 const QRegularExpression &badgePattern = BadgeInput::defaultPattern());
    ~App() override;

    /// The one instance QML sees as the singleton `App`.
    static App *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] SessionController *session() { return &m_session; }
    [[nodiscard]] LeaveController *leave() { return &m_leave; }
    [[nodiscard]] AnnouncementsController *announcements() { return &m_announcements; }
    [[nodiscard]] Router *router() { return &m_router; }
    [[nodiscard]] ToastModel *toasts() { return &m_toasts; }
    [[nodiscard]] ApiClient *api() { return &m_api; }
    [[nodiscard]] IdleLogout *idleLogout() { return &m_idleLogout; }
    [[nodiscard]] Language *language() { return &m_language; }
    [[nodiscard]] bool kiosk() const { return m_idleCursor != nullptr; }
    [[nodiscard]] static bool virtualKeyboard();
    [[nodiscard]] QQmlApplicationEngine &engine() { return m_engine; }
    /// The terminal's window; null only when Main.qml did not load.
    [[nodiscard]] QQuickWindow *window();

    /// Shows the window in front of the others, as it was shown (a later start asked for it).
    void bringToFront();

signals:
    /// A badge gave `code`; the login page shows, any session having ended, and takes it.
    void badgeRead(const QString &code);

private:
    void releaseGraphicsCaches();

    static App *s_instance;

    // Declared first: the controllers send through it until they are gone.
    ApiClient m_api;
    SessionController m_session;
    LeaveController m_leave;
    AnnouncementsController m_announcements;
    ToastModel m_toasts;
    Router m_router;
    IdleLogout m_idleLogout;
    std::unique_ptr<IdleCursor> m_idleCursor; ///< in a kiosk only; outlives the window it watches
    CloseGuard m_closeGuard;                  ///< watches a kiosk's window only; outlives it
    SessionEnd m_sessionEnd;
    // Before the window: its texts and layout follow the language from the first frame.
    Language m_language;
    bool m_visitLoggedIn = false; ///< whether the visit the login page began has logged in
    BadgeInput m_badgeInput;      ///< watches the window; outlives it
    bool m_loginUnderWay = false;
    QQmlApplicationEngine m_engine;
};
