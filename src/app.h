#pragma once

#include "api_base_url.h"
#include "features/employee/bloc/employee_bloc.h"

#include <QObject>
#include <QQmlApplicationEngine>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The root: the application-wide controllers, created lazily on their first lookup and kept
/// until the application ends, and the QML engine that shows the window.
class MyApp : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(App)
    QML_SINGLETON

public:
    /// Shows the window; requests go to `baseUrl`. Touches no store and no server.
    explicit MyApp(QString baseUrl = QString::fromLatin1(apiBaseUrl));
    ~MyApp() override;

    /// The one instance QML sees as the singleton `App`.
    static MyApp *create(QQmlEngine *, QJSEngine *);

    /// The shared employee controller, created on the first call.
    Q_INVOKABLE EmployeeBloc *employeeBloc();

    [[nodiscard]] QQmlApplicationEngine &engine() { return m_engine; }

private:
    static MyApp *s_instance;

    QString m_baseUrl;
    std::unique_ptr<EmployeeBloc> m_employeeBloc;
    QQmlApplicationEngine m_engine;
};
