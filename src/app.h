#pragma once

#include "announcements/announcement_bloc.h"
#include "session/employee_bloc.h"
#include "leave/leave_bloc.h"
#include "net/api_client.h"
#include "routes/router.h"
#include "components/toast_model.h"

#include <QObject>
#include <QQmlApplicationEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The root: the application-wide controllers (each created on its first lookup and kept until the
/// application ends), the router, the toasts and the QML engine that shows the window.
class MyApp : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON
    Q_PROPERTY(Router *router READ router CONSTANT)
    Q_PROPERTY(ToastModel *toasts READ toasts CONSTANT)
    Q_PROPERTY(ApiClient *api READ api CONSTANT)

public:
    /// Shows the window; requests go to `baseUrl` (apiBaseUrl in the application). Touches no store
    /// and no server itself. Not default-constructible, so QML takes the instance from create().
    explicit MyApp(QString baseUrl);
    ~MyApp() override;

    /// The one instance QML sees as the singleton `App`.
    static MyApp *create(QQmlEngine *, QJSEngine *);

    /// The shared controllers, each created on its first lookup.
    Q_INVOKABLE EmployeeBloc *employeeBloc();
    Q_INVOKABLE LeaveBloc *leaveBloc();
    Q_INVOKABLE AnnouncementBloc *announcementBloc();

    [[nodiscard]] Router *router() { return &m_router; }
    [[nodiscard]] ToastModel *toasts() { return &m_toasts; }
    [[nodiscard]] ApiClient *api() { return &m_api; }
    [[nodiscard]] QQmlApplicationEngine &engine() { return m_engine; }

private:
    static MyApp *s_instance;

    // Declared first: the controllers send through it until they are gone.
    ApiClient m_api;
    std::unique_ptr<EmployeeBloc> m_employeeBloc;
    std::unique_ptr<LeaveBloc> m_leaveBloc;
    std::unique_ptr<AnnouncementBloc> m_announcementBloc;
    ToastModel m_toasts;
    Router m_router;
    QQmlApplicationEngine m_engine;
};
