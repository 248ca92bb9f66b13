#include "routes/router.h"

#include <QUrl>

#include <algorithm>

namespace {

constexpr int redirectLimit = 5;

const Router::Place *placeOf(Router::Route route)
{
    const auto &table = Router::table();
    const auto found = std::find_if(table.cbegin(), table.cend(),
                                    [&](const Router::Place &place) { return place.route == route; });
    return found == table.cend() ? nullptr : &*found;
}

const Router::Place *placeAt(const QString &location)
{
    const auto &table = Router::table();
    const auto found = std::find_if(table.cbegin(), table.cend(),
                                    [&](const Router::Place &place) { return place.location == location; });
    return found == table.cend() ? nullptr : &*found;
}

// The Error route has no place: its location matches no route, so the error page shows.
QString locationOf(Router::Route route)
{
    const Router::Place *place = placeOf(route);
    return place ? place->location : QStringLiteral("/error");
}

// The matched location: the path of the requested location, without query or fragment.
QString pathOf(const QString &location)
{
    const QString path = QUrl(location).path();
    return path.size() > 1 && path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

// Pages anyone at the terminal may see; every other page belongs to an open session.
bool isPublic(const QString &path)
{
    return path == QLatin1String("/") || path == QLatin1String("/device-info");
}

} // namespace

Router::Router(std::function<bool()> isLoggedIn, QObject *parent)
    : QObject(parent)
    , m_isLoggedIn(std::move(isLoggedIn))
{
}

const QList<Router::Place> &Router::table()
{
    static const QList<Place> places{
        {Route::Home, QStringLiteral("/"), std::nullopt},
        {Route::Logout, QStringLiteral("/logout"), Route::Home},
        {Route::Dashboard, QStringLiteral("/dashboard"), Route::Home},
        {Route::LeaveRequests, QStringLiteral("/leave-requests"), Route::Home},
        {Route::ApplyLeave, QStringLiteral("/leave-requests/apply-leave"), Route::LeaveRequests},
        {Route::Announcements, QStringLiteral("/announcements"), Route::Home},
        {Route::DeviceInfo, QStringLiteral("/device-info"), Route::Home},
    };
    return places;
}

void Router::start()
{
    goToLocation(QStringLiteral("/"));
}

void Router::go(Route route)
{
    goToLocation(locationOf(route));
}

void Router::goToLocation(const QString &location)
{
    replaceStack(chainFor(guarded(location)));
}

void Router::push(Route route)
{
    QList<Page> chain = chainFor(guarded(locationOf(route)));
    m_pages.append(chain.takeLast());
    emit pagesChanged();
}

void Router::pop()
{
    // The last page stays: a window always shows something.
    if (m_pages.size() <= 1)
        return;
    m_pages.removeLast();
    // A pop runs no guard, so it may uncover an employee's page after the session has ended (the
    // session ends as "Back" pops): the login page shows instead, and nothing of that page.
    if (!m_isLoggedIn() && !isPublic(pathOf(location()))) {
        replaceStack(chainFor(QStringLiteral("/")));
        return;
    }
    emit pagesChanged();
}

QString Router::location() const
{
    return m_pages.isEmpty() ? QString() : m_pages.constLast().location;
}

bool Router::showsEmployeePage() const
{
    return !m_pages.isEmpty() && !isPublic(pathOf(location()));
}

QString Router::guarded(QString location) const
{
    for (int redirects = 0; redirects <= redirectLimit; ++redirects) {
        const QString path = pathOf(location);
        const bool loggedIn = m_isLoggedIn();
        if (!loggedIn && !isPublic(path))
            location = QStringLiteral("/");
        else if (loggedIn && isPublic(path))
            location = QStringLiteral("/dashboard");
        else
            return path;
    }
    // A guard that keeps redirecting leads nowhere: the error page.
    return QString();
}

QList<Router::Page> Router::chainFor(const QString &location)
{
    const Place *place = placeAt(location);
    if (!place)
        return {makePage(Route::Error, location)};
    QList<const Place *> places;
    for (; place; place = place->parent ? placeOf(*place->parent) : nullptr)
        places.prepend(place);

    QList<Page> chain;
    for (qsizetype i = 0; i < places.size(); ++i) {
        // A page that stays where it was keeps its key, and with it its screen.
        const bool kept = i < m_pages.size() && m_pages.at(i).location == places.at(i)->location &&
                          (i == 0 || chain.at(i - 1).key == m_pages.at(i - 1).key);
        chain.append(kept ? m_pages.at(i) : makePage(places.at(i)->route, places.at(i)->location));
    }
    return chain;
}

Router::Page Router::makePage(Route route, const QString &location)
{
    return {m_nextKey++, route, location};
}

QUrl Router::screenFile(Route route)
{
    switch (route) {
    case Route::Home:
    case Route::Logout:
        return QUrl(QStringLiteral("qrc:/Pellum/session/LoginPage.qml"));
    case Route::Dashboard:
        return QUrl(QStringLiteral("qrc:/Pellum/session/DashboardPage.qml"));
    case Route::LeaveRequests:
        return QUrl(QStringLiteral("qrc:/Pellum/leave/LeaveRequestsPage.qml"));
    case Route::ApplyLeave:
        return QUrl(QStringLiteral("qrc:/Pellum/leave/LeaveApplyPage.qml"));
    case Route::Announcements:
        return QUrl(QStringLiteral("qrc:/Pellum/announcements/AnnouncementsPage.qml"));
    case Route::DeviceInfo:
        return QUrl(QStringLiteral("qrc:/Pellum/device/DeviceInfoPage.qml"));
    case Route::Error:
        break;
    }
    return QUrl(QStringLiteral("qrc:/Pellum/routes/ErrorPage.qml"));
}

void Router::replaceStack(QList<Page> chain)
{
    m_pages = std::move(chain);
    emit pagesChanged();
}
