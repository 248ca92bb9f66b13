#include "routes/router.h"

#include <QTest>

namespace {

QStringList namesOf(const Router &router)
{
    QStringList names;
    for (const Page &page : router.pages())
        names << page.name;
    return names;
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
        QCOMPARE(namesOf(*router), QStringList{"home"});
        QCOMPARE(router->location(), QStringLiteral("/"));
    }

    void goBuildsTheChainBehindTheGuard_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QString>("location");
        const QStringList home{"home"};
        QTest::newRow("out: dashboard") << false << "dashboard" << home << "/";
        QTest::newRow("out: leave-requests") << false << "leave-requests" << home << "/";
        QTest::newRow("out: apply-leave") << false << "apply-leave" << home << "/";
        QTest::newRow("out: announcements") << false << "announcements" << home << "/";
        QTest::newRow("out: logout") << false << "logout" << home << "/";
        QTest::newRow("out: device-info")
            << false << "device-info" << QStringList{"home", "device-info"} << "/device-info";
        QTest::newRow("in: home") << true << "home" << QStringList{"home", "dashboard"} << "/dashboard";
        QTest::newRow("in: device-info")
            << true << "device-info" << QStringList{"home", "dashboard"} << "/dashboard";
        QTest::newRow("in: apply-leave")
            << true << "apply-leave" << QStringList{"home", "leave-requests", "apply-leave"}
            << "/leave-requests/apply-leave";
        QTest::newRow("in: unknown route") << true << "nowhere" << QStringList{"error"} << "/nowhere";
        QTest::newRow("out: unknown route") << false << "nowhere" << home << "/";
    }
    void goBuildsTheChainBehindTheGuard()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QString, route);
        QFETCH(QStringList, pages);
        QFETCH(QString, location);
        const auto router = started();
        m_loggedIn = loggedIn;
        router->go(route);
        QCOMPARE(namesOf(*router), pages);
        QCOMPARE(router->location(), location);
    }

    void unknownLocationsAreGuardedThenShowTheErrorPage_data()
    {
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QStringList>("pages");
        QTest::newRow("logged in") << true << QStringList{"error"};
        QTest::newRow("not logged in") << false << QStringList{"home"};
    }
    void unknownLocationsAreGuardedThenShowTheErrorPage()
    {
        QFETCH(bool, loggedIn);
        QFETCH(QStringList, pages);
        const auto router = started();
        m_loggedIn = loggedIn;
        router->goToLocation(QStringLiteral("/payroll?month=3"));
        QCOMPARE(namesOf(*router), pages);
    }

    void pushPutsTheGuardedPageOnTop()
    {
        const auto router = started();
        router->push(QStringLiteral("device-info"));
        QCOMPARE(namesOf(*router), (QStringList{"home", "device-info"}));
        router->pop();
        QCOMPARE(namesOf(*router), QStringList{"home"});

        m_loggedIn = true;
        router->go(QStringLiteral("dashboard"));
        router->push(QStringLiteral("device-info"));
        QCOMPARE(namesOf(*router), (QStringList{"home", "dashboard", "dashboard"}));
    }

    void popRunsNoGuard()
    {
        const auto router = started();
        m_loggedIn = true;
        router->go(QStringLiteral("apply-leave"));
        router->go(QStringLiteral("leave-requests"));
        QCOMPARE(namesOf(*router), (QStringList{"home", "leave-requests"}));
        router->pop();
        // Still logged in, yet the login screen shows: only navigation runs the guard.
        QCOMPARE(namesOf(*router), QStringList{"home"});
        QCOMPARE(router->location(), QStringLiteral("/"));
        router->pop();
        QCOMPARE(namesOf(*router), QStringList{"home"});
    }

    void popNeverUncoversAnEmployeePageWithoutASession_data()
    {
        QTest::addColumn<QStringList>("pushed");
        QTest::addColumn<QStringList>("afterPop");
        // The device-info page asked for from an employee page is a dashboard above it (the guard).
        QTest::newRow("a dashboard above the requests")
            << QStringList{"leave-requests", "device-info"} << QStringList{"home"};
        QTest::newRow("the form above the requests")
            << QStringList{"leave-requests", "apply-leave"} << QStringList{"home"};
        QTest::newRow("the login page itself") << QStringList{"dashboard"} << QStringList{"home"};
    }
    void popNeverUncoversAnEmployeePageWithoutASession()
    {
        QFETCH(QStringList, pushed);
        QFETCH(QStringList, afterPop);
        const auto router = started();
        m_loggedIn = true;
        for (const QString &name : pushed)
            router->push(name);
        // "Back" ends the session, then pops.
        m_loggedIn = false;
        router->pop();
        QCOMPARE(namesOf(*router), afterPop);
        QCOMPARE(router->location(), QStringLiteral("/"));
    }

    void pagesThatStayKeepTheirKeys()
    {
        const auto router = started();
        const int homeKey = router->pages().at(0).key;
        m_loggedIn = true;
        router->go(QStringLiteral("leave-requests"));
        const int requestsKey = router->pages().at(1).key;
        router->go(QStringLiteral("apply-leave"));
        QCOMPARE(router->pages().at(0).key, homeKey);
        QCOMPARE(router->pages().at(1).key, requestsKey);
        router->go(QStringLiteral("announcements"));
        QCOMPARE(router->pages().at(0).key, homeKey);
        QVERIFY(router->pages().at(1).key != requestsKey);
    }

    void logoutRouteLogsOutWhenItsPageIsBuilt()
    {
        const auto router = started();
        m_loggedIn = true;
        router->go(QStringLiteral("logout"));
        QCOMPARE(m_logouts, 1);
        QCOMPARE(namesOf(*router), (QStringList{"home", "logout"}));
    }
};

QTEST_GUILESS_MAIN(TestRoutes)
#include "tst_routes.moc"
