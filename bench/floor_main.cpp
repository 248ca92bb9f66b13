// The floor of the start-up, memory and idle figures: a bare Qt Quick window of the same Qt, the
// same size and the same render loop, with one Text that a 1 s Timer updates.
#include "first_frame.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/bench/Floor.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    bench::reportFirstFrame(*window);
    return QGuiApplication::exec();
}
