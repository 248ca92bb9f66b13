#include "api_base_url.h"
#include "app.h"

#include <QGuiApplication>

int main(int argc, char *argv[])
{
    const QGuiApplication application(argc, argv);
    const MyApp root(QString::fromLatin1(apiBaseUrl));
    return QGuiApplication::exec();
}
