/*
 * Maps each route to the QML page that shows it, through one switch that the map builder also
 * calls for each enumerator, so the two answers cannot differ.
 */
#include "routes/screen_files.h"

#include <QMetaEnum>

QString screenFile(Router::Route route)
{
    switch (route) {
    case Router::Home:
    case Router::Logout:
        return QStringLiteral("qrc:/Pellum/session/LoginPage.qml");
    case Router::Dashboard:
        return QStringLiteral("qrc:/Pellum/session/DashboardPage.qml");
    case Router::LeaveRequests:
        return QStringLiteral("qrc:/Pellum/leave/LeaveRequestsPage.qml");
    case Router::ApplyLeave:
        return QStringLiteral("qrc:/Pellum/leave/LeaveApplyPage.qml");
    case Router::Announcements:
        return QStringLiteral("qrc:/Pellum/announcements/AnnouncementsPage.qml");
    case Router::DeviceInfo:
        return QStringLiteral("qrc:/Pellum/device/RegistrationStatus.qml");
    case Router::Error:
        break;
    }
    // Reached by Error and by a number outside the enumeration, so the result is never empty.
    return QStringLiteral("qrc:/Pellum/routes/ErrorPage.qml");
}

QVariantMap screenFiles()
{
    QVariantMap files;
    const QMetaEnum routes = QMetaEnum::fromType<Router::Route>();
    for (int index = 0; index < routes.keyCount(); ++index) {
        const int route = routes.value(index);
        // The key is the number as text, since a QVariantMap is keyed by QString: Home, 0, is
        // found under "0".
        files.insert(QString::number(route), screenFile(Router::Route(route)));
    }
    return files;
}
