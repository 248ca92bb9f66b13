#include "routes/router.h"

#include <QTest>

namespace {

using Routes = QList<Router::Route>;

Routes routesOf(const Router &router)
{
    Routes routes;
    for (const Router::Page &page : router.pages())
        routes << page.route;
    return routes;
}

} // namespace

class TestRoutes : public QObject {
    Q_OBJECT

    bool m_loggedIn = false;

    [[nodiscard]] std::unique_ptr<Router> started()
    {
        auto router = std::make_unique<Router>([this] { return m_loggedIn; });
        router->start();
        return router;
    }

private slots:
    void init() { m_loggedIn = false; }

    void startsAtTheLoginScreen()
    {
        const auto router = started();
        QCOMPARE(routesOf(*router), Routes{Router::Route::Home});
        QCOMPARE(router->location(), QStringLiteral("/"));
    }

    void goBuildsTheChainBehindTheGuard_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<Router::Route>("route");
        QTest::addColumn<Routes>("pages");
        QTest::addColumn<QString>("location");
        const Routes home{Router::Route::Home};
        QTest::newRow("out: dashboard") << false << Router::Route::Dashboard << home << "/";
        QTest::newRow("out: leave-requests") << false << Router::Route::LeaveRequests << home << "/";
        QTest::newRow("out: apply-leave") << false << Router::Route::ApplyLeave << home << "/";
        QTest::newRow("out: announcements") << false << Router::Route::Announcements << home << "/";
        QTest::newRow("out: logout") << false << Router::Route::Logout << home << "/";
        QTest::newRow("out: device-info")
            << false << Router::Route::DeviceInfo << Routes{Router::Route::Home, Router::Route::DeviceInfo}
            << "/device-info";
        QTest::newRow("in: home") << true << Router::Route::Home
                                  << Routes{Router::Route::Home, Router::Route::Dashboard} << "/dashboard";
        QTest::newRow("in: device-info")
            << true << Router::Route::DeviceInfo << Routes{Router::Route::Home, Router::Route::Dashboard}
            << "/dashboard";
        QTest::newRow("in: apply-leave")
            << true << Router::Route::ApplyLeave
            << Routes{Router::Route::Home, Router::Route::LeaveRequests, Router::Route::ApplyLeave}
            << "/leave-requests/apply-leave";
        QTest::newRow("in: the error page")
            << true << Router::Route::Error << Routes{Router::Route::Error} << "/error";
        QTest::newRow("out: the error page") << false << Router::Route::Error << home << "/";
    }
    void goBuildsTheChainBehindTheGuard()
    {
        QFETCH(bool, loggedIn);
        QFETCH(Router::Route, route);
        QFETCH(Routes, pages);
        QFETCH(QString, location);
        const auto router = started();
        m_loggedIn = loggedIn;
        router->go(route);
        QCOMPARE(routesOf(*router), pages);
        QCOMPARE(router->location(), location);
    }

    void unknownLocationsAreGuardedThenShowTheErrorPage_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<Routes>("pages");
        QTest::newRow("logged in") << true << Routes{Router::Route::Error};
        QTest::newRow("not logged in") << false << Routes{Router::Route::Home};
    }
    void unknownLocationsAreGuardedThenShowTheErrorPage()
    {
        QFETCH(bool, loggedIn);
        QFETCH(Routes, pages);
        const auto router = started();
        m_loggedIn = loggedIn;
        router->goToLocation(QStringLiteral("/payroll?month=3"));
        QCOMPARE(routesOf(*router), pages);
    }

    void pushPutsTheGuardedPageOnTop()
    {
        const auto router = started();
        router->push(Router::Route::DeviceInfo);
        QCOMPARE(routesOf(*router), (Routes{Router::Route::Home, Router::Route::DeviceInfo}));
        router->pop();
        QCOMPARE(routesOf(*router), Routes{Router::Route::Home});

        m_loggedIn = true;
        router->go(Router::Route::Dashboard);
        router->push(Router::Route::DeviceInfo);
        QCOMPARE(routesOf(*router),
                 (Routes{Router::Route::Home, Router::Route::Dashboard, Router::Route::Dashboard}));
    }

    void popRunsNoGuard()
    {
        const auto router = started();
        m_loggedIn = true;
        router->go(Router::Route::ApplyLeave);
        router->go(Router::Route::LeaveRequests);
        QCOMPARE(routesOf(*router), (Routes{Router::Route::Home, Router::Route::LeaveRequests}));
        router->pop();
        // Still logged in, yet the login screen shows: only navigation runs the guard.
        QCOMPARE(routesOf(*router), Routes{Router::Route::Home});
        QCOMPARE(router->location(), QStringLiteral("/"));
        router->pop();
        QCOMPARE(routesOf(*router), Routes{Router::Route::Home});
    }

    void popNeverUncoversAnEmployeePageWithoutASession_data()
    {
        QTest::addColumn<Routes>("pushed");
        QTest::addColumn<Routes>("afterPop");
        // The device-info page asked for from an employee page is a dashboard above it (the guard).
        QTest::newRow("a dashboard above the requests")
            << Routes{Router::Route::LeaveRequests, Router::Route::DeviceInfo} << Routes{Router::Route::Home};
        QTest::newRow("the form above the requests")
            << Routes{Router::Route::LeaveRequests, Router::Route::ApplyLeave} << Routes{Router::Route::Home};
        QTest::newRow("the login page itself")
            << Routes{Router::Route::Dashboard} << Routes{Router::Route::Home};
    }
    void popNeverUncoversAnEmployeePageWithoutASession()
    {
        QFETCH(Routes, pushed);
        QFETCH(Routes, afterPop);
        const auto router = started();
        m_loggedIn = true;
        for (const Router::Route route : pushed)
            router->push(route);
        // "Back" ends the session, then pops.
        m_loggedIn = false;
        router->pop();
        QCOMPARE(routesOf(*router), afterPop);
        QCOMPARE(router->location(), QStringLiteral("/"));
    }

    void pagesThatStayKeepTheirKeys()
    {
        const auto router = started();
        const int homeKey = router->pages().at(0).key;
        m_loggedIn = true;
        router->go(Router::Route::LeaveRequests);
        const int requestsKey = router->pages().at(1).key;
        router->go(Router::Route::ApplyLeave);
        QCOMPARE(router->pages().at(0).key, homeKey);
        QCOMPARE(router->pages().at(1).key, requestsKey);
        router->go(Router::Route::Announcements);
        QCOMPARE(router->pages().at(0).key, homeKey);
        QVERIFY(router->pages().at(1).key != requestsKey);
    }

    void everyRouteHasAScreenAndOnlyTheErrorRouteShowsTheErrorPage()
    {
        const QUrl errorPage = Router::screenFile(Router::Route::Error);
        for (const Router::Place &place : Router::table())
            QVERIFY2(Router::screenFile(place.route).isValid() &&
                         Router::screenFile(place.route) != errorPage,
                     qPrintable(place.location));
    }
};

QTEST_GUILESS_MAIN(TestRoutes)
#include "tst_routes.moc"
