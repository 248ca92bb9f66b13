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
    int m_logouts = 0;

    [[nodiscard]] std::unique_ptr<Router> started()
    {
        auto router = std::make_unique<Router>([this] { return m_loggedIn; }, [this] { ++m_logouts; });
        router->start();
        return router;
    }

private slots:
    void init()
    {
        m_loggedIn = false;
        m_logouts = 0;
    }

    void startsAtTheLoginScreen()
    {
        const auto router = started();
        QCOMPARE(routesOf(*router), Routes{Router::Home});
        QCOMPARE(router->location(), QStringLiteral("/"));
    }

    void goBuildsTheChainBehindTheGuard_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<Router::Route>("route");
        QTest::addColumn<Routes>("pages");
        QTest::addColumn<QString>("location");
        const Routes home{Router::Home};
        QTest::newRow("out: dashboard") << false << Router::Dashboard << home << "/";
        QTest::newRow("out: leave-requests") << false << Router::LeaveRequests << home << "/";
        QTest::newRow("out: apply-leave") << false << Router::ApplyLeave << home << "/";
        QTest::newRow("out: announcements") << false << Router::Announcements << home << "/";
        QTest::newRow("out: logout") << false << Router::Logout << home << "/";
        QTest::newRow("out: device-info")
            << false << Router::DeviceInfo << Routes{Router::Home, Router::DeviceInfo} << "/device-info";
        QTest::newRow("in: home") << true << Router::Home << Routes{Router::Home, Router::Dashboard}
                                  << "/dashboard";
        QTest::newRow("in: device-info")
            << true << Router::DeviceInfo << Routes{Router::Home, Router::Dashboard} << "/dashboard";
        QTest::newRow("in: apply-leave")
            << true << Router::ApplyLeave << Routes{Router::Home, Router::LeaveRequests, Router::ApplyLeave}
            << "/leave-requests/apply-leave";
        QTest::newRow("in: the error page") << true << Router::Error << Routes{Router::Error} << "/error";
        QTest::newRow("out: the error page") << false << Router::Error << home << "/";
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
        QTest::newRow("logged in") << true << Routes{Router::Error};
        QTest::newRow("not logged in") << false << Routes{Router::Home};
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
        router->push(Router::DeviceInfo);
        QCOMPARE(routesOf(*router), (Routes{Router::Home, Router::DeviceInfo}));
        router->pop();
        QCOMPARE(routesOf(*router), Routes{Router::Home});

        m_loggedIn = true;
        router->go(Router::Dashboard);
        router->push(Router::DeviceInfo);
        QCOMPARE(routesOf(*router), (Routes{Router::Home, Router::Dashboard, Router::Dashboard}));
    }

    void popRunsNoGuard()
    {
        const auto router = started();
        m_loggedIn = true;
        router->go(Router::ApplyLeave);
        router->go(Router::LeaveRequests);
        QCOMPARE(routesOf(*router), (Routes{Router::Home, Router::LeaveRequests}));
        router->pop();
        // Still logged in, yet the login screen shows: only navigation runs the guard.
        QCOMPARE(routesOf(*router), Routes{Router::Home});
        QCOMPARE(router->location(), QStringLiteral("/"));
        router->pop();
        QCOMPARE(routesOf(*router), Routes{Router::Home});
    }

    void popNeverUncoversAnEmployeePageWithoutASession_data()
    {
        QTest::addColumn<Routes>("pushed");
        QTest::addColumn<Routes>("afterPop");
        // The device-info page asked for from an employee page is a dashboard above it (the guard).
        QTest::newRow("a dashboard above the requests")
            << Routes{Router::LeaveRequests, Router::DeviceInfo} << Routes{Router::Home};
        QTest::newRow("the form above the requests")
            << Routes{Router::LeaveRequests, Router::ApplyLeave} << Routes{Router::Home};
        QTest::newRow("the login page itself") << Routes{Router::Dashboard} << Routes{Router::Home};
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
        router->go(Router::LeaveRequests);
        const int requestsKey = router->pages().at(1).key;
        router->go(Router::ApplyLeave);
        QCOMPARE(router->pages().at(0).key, homeKey);
        QCOMPARE(router->pages().at(1).key, requestsKey);
        router->go(Router::Announcements);
        QCOMPARE(router->pages().at(0).key, homeKey);
        QVERIFY(router->pages().at(1).key != requestsKey);
    }

    void logoutRouteLogsOutWhenItsPageIsBuilt()
    {
        const auto router = started();
        m_loggedIn = true;
        router->go(Router::Logout);
        QCOMPARE(m_logouts, 1);
        QCOMPARE(routesOf(*router), (Routes{Router::Home, Router::Logout}));
    }
};

QTEST_GUILESS_MAIN(TestRoutes)
#include "tst_routes.moc"
