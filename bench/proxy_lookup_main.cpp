// What the system proxy's look-up costs the window's thread: Qt's own look-up, which Qt's default
// proxy configuration makes on the thread that sends each request, beside the client's, which the
// window's thread only starts (a thread) and hears the end of. The first look-up of a process pays
// for loading the system's proxy configuration (libproxy on Linux; WinHTTP, and WPAD where
// automatic detection is on, on Windows), so the order is chosen: --qt-first measures Qt's look-up
// cold. Prints one line per sample: "<what> <microseconds>".
#include "net/system_proxy_lookup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkProxy>

#include <cstdio>

namespace {

void print(const char *what, qint64 nanoseconds)
{
    std::printf("%s %.1f\n", what, double(nanoseconds) / 1000.0);
}

// Qt's look-up on this thread, as a request sent under Qt's default configuration makes it.
void onThisThread(const QUrl &url, const char *what)
{
    QElapsedTimer clock;
    clock.start();
    (void)QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
    print(what, clock.nsecsElapsed());
}

// The client's look-up: what this thread spends starting it, and how long until its answer is here.
void offThisThread(const QUrl &url)
{
    QElapsedTimer clock;
    clock.start();
    SystemProxyLookup lookup(url);
    print("client-thread-busy", clock.nsecsElapsed());
    QEventLoop loop;
    QObject::connect(&lookup, &SystemProxyLookup::finished, &loop, &QEventLoop::quit);
    if (!lookup.proxy())
        loop.exec();
    print("client-answer-here", clock.nsecsElapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption url(QStringLiteral("url"), QStringLiteral("The server's address."),
                                 QStringLiteral("url"), QStringLiteral("https://hr.example.com"));
    const QCommandLineOption samples(QStringLiteral("samples"), QStringLiteral("Look-ups of each kind."),
                                     QStringLiteral("count"), QStringLiteral("20"));
    const QCommandLineOption qtFirst(QStringLiteral("qt-first"),
                                     QStringLiteral("Make Qt's own look-up first, while nothing is loaded."));
    parser.addOptions({url, samples, qtFirst});
    parser.addHelpOption();
    parser.process(application);
    const QUrl server(parser.value(url));
    const int count = parser.value(samples).toInt();

    if (parser.isSet(qtFirst))
        onThisThread(server, "qt-on-thread-first");
    for (int i = 0; i < count; ++i)
        offThisThread(server);
    for (int i = 0; i < count; ++i)
        onThisThread(server, "qt-on-thread");
    return 0;
}
