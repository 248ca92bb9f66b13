#include "app.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const MyApp root;
    return QGuiApplication::exec();
}
