#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

struct RoutePage;

/// The route table with its login guard and the stack of pages that the window shows.
/// go replaces the stack with the route's chain from Home, push adds the final page, pop removes
/// the top page without running the guard, except that an employee's page it would uncover
/// without a session gives way to the login page.
class Router : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the router")
    Q_PROPERTY(QList<RoutePage> pages READ pages NOTIFY pagesChanged)
    Q_PROPERTY(QString location READ location NOTIFY pagesChanged)

public:
    /// The pages of the application; Error stands for a location that matches no route.
    enum class Route { Home, Logout, Dashboard, LeaveRequests, ApplyLeave, Announcements, DeviceInfo, Error };
    Q_ENUM(Route)

    /// One page on the navigation stack (below).
    using Page = RoutePage;

    /// A place in the route table: the route, its full location and its parent's route.
    struct Place {
        Route route;
        QString location;
        std::optional<Route> parent;
    };

    /// `isLoggedIn` is asked at every resolution. Navigating does nothing else: whoever ends a
    /// session before showing the login page ends it.
    explicit Router(std::function<bool()> isLoggedIn, QObject *parent = nullptr);

    /// The routes, parents before children.
    [[nodiscard]] static const QList<Place> &table();

    /// Resolves the initial location "/".
    void start();

    Q_INVOKABLE void go(Router::Route route);
    Q_INVOKABLE void push(Router::Route route);
    Q_INVOKABLE void pop();
    /// Goes to a location rather than a route name (what a typed or linked address would do).
    Q_INVOKABLE void goToLocation(const QString &location);
    /// The QML file that shows `route`'s page, in the application's resources.
    [[nodiscard]] Q_INVOKABLE static QUrl screenFile(Router::Route route);

    [[nodiscard]] const QList<Page> &pages() const { return m_pages; }
    [[nodiscard]] QString location() const;
    /// Whether the page on top belongs to an open session (neither the login page nor the
    /// device-info page).
    [[nodiscard]] bool showsEmployeePage() const;

signals:
    void pagesChanged();

private:
    /// The location after the guard's redirects.
    [[nodiscard]] QString guarded(QString location) const;
    /// The pages of every route from "/" to the route at `location`; one error page when none matches.
    [[nodiscard]] QList<Page> chainFor(const QString &location);
    [[nodiscard]] Page makePage(Route route, const QString &location);
    void replaceStack(QList<Page> chain);

    std::function<bool()> m_isLoggedIn;
    QList<Page> m_pages;
    int m_nextKey = 1;
};

/// One page on the router's stack. `key` stays the same while the page stays on the stack, so a
/// view can keep a page's screen alive across navigations that keep the page.
struct RoutePage {
    Q_GADGET
    QML_VALUE_TYPE(routePage)
    QML_UNCREATABLE("Pages are the router's")
    Q_PROPERTY(int key MEMBER key CONSTANT)
    Q_PROPERTY(Router::Route route MEMBER route CONSTANT)
    Q_PROPERTY(QString location MEMBER location CONSTANT)

public:
    int key = 0;
    Router::Route route = Router::Route::Error;
    QString location; ///< the matched location
};
