#include "routes/router.h"

#include <QUrl>
#include <QVariantMap>

#include <algorithm>

namespace {

constexpr int redirectLimit = 5;

const Route *routeNamed(const QString &name)
{
    const auto &table = Router::table();
    const auto found =
        std::find_if(table.cbegin(), table.cend(), [&](const Route &r) { return r.name == name; });
    return found == table.cend() ? nullptr : &*found;
}

const Route *routeAt(const QString &location)
{
    const auto &table = Router::table();
    const auto found =
        std::find_if(table.cbegin(), table.cend(), [&](const Route &r) { return r.location == location; });
    return found == table.cend() ? nullptr : &*found;
}

// An unknown name leads to the error page, like an unknown location.
QString locationOf(const QString &name)
{
    const Route *route = routeNamed(name);
    return route ? route->location : QLatin1Char('/') + name;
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

Router::Router(std::function<bool()> isLoggedIn, std::function<void()> onLogoutRoute, QObject *parent)
    : QObject(parent)
    , m_isLoggedIn(std::move(isLoggedIn))
    , m_onLogoutRoute(std::move(onLogoutRoute))
{
}

const QList<Route> &Router::table()
{
    static const QList<Route> routes{
        {QStringLiteral("home"), QStringLiteral("/"), QString()},
        {QStringLiteral("logout"), QStringLiteral("/logout"), QStringLiteral("home")},
        {QStringLiteral("dashboard"), QStringLiteral("/dashboard"), QStringLiteral("home")},
        {QStringLiteral("leave-requests"), QStringLiteral("/leave-requests"), QStringLiteral("home")},
        {QStringLiteral("apply-leave"), QStringLiteral("/leave-requests/apply-leave"),
         QStringLiteral("leave-requests")},
        {QStringLiteral("announcements"), QStringLiteral("/announcements"), QStringLiteral("home")},
        {QStringLiteral("device-info"), QStringLiteral("/device-info"), QStringLiteral("home")},
    };
    return routes;
}

void Router::start()
{
    goToLocation(QStringLiteral("/"));
}

void Router::go(const QString &name)
{
    goToLocation(locationOf(name));
}

void Router::goToLocation(const QString &location)
{
    replaceStack(chainFor(guarded(location)));
}

void Router::push(const QString &name)
{
    QList<Page> chain = chainFor(guarded(locationOf(name)));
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

QList<Page> Router::chainFor(const QString &location)
{
    const Route *route = routeAt(location);
    if (!route)
        return {makePage(QStringLiteral("error"), location)};
    QList<const Route *> routes;
    for (; route; route = route->parent.isEmpty() ? nullptr : routeNamed(route->parent))
        routes.prepend(route);

    QList<Page> chain;
    for (qsizetype i = 0; i < routes.size(); ++i) {
        // A page that stays where it was keeps its key, and with it its screen.
        const bool kept = i < m_pages.size() && m_pages.at(i).location == routes.at(i)->location &&
                          (i == 0 || chain.at(i - 1).key == m_pages.at(i - 1).key);
        chain.append(kept ? m_pages.at(i) : makePage(routes.at(i)->name, routes.at(i)->location));
    }
    return chain;
}

Page Router::makePage(const QString &name, const QString &location)
{
    if (name == QLatin1String("logout"))
        m_onLogoutRoute();
    return {m_nextKey++, name, location};
}

void Router::replaceStack(QList<Page> chain)
{
    m_pages = std::move(chain);
    emit pagesChanged();
}

QVariantList Router::pagesForView() const
{
    QVariantList pages;
    for (const Page &page : m_pages)
        pages.append(QVariantMap{{QStringLiteral("key"), page.key},
                                 {QStringLiteral("name"), page.name},
                                 {QStringLiteral("location"), page.location}});
    return pages;
}
