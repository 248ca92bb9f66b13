#include "app.h"

#include "config/util.h"
#include "qml_module.h"

#include <QJSEngine>
#include <QLocale>
#include <QQuickStyle>

MyApp *MyApp::s_instance = nullptr;

MyApp::MyApp(QString baseUrl)
    : m_baseUrl(std::move(baseUrl))
{
    s_instance = this;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    loadApplicationFonts();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    useQmlModule(m_engine);
    m_engine.load(QUrl(QStringLiteral("qrc:/Pellum/Main.qml")));
}

MyApp::~MyApp()
{
    s_instance = nullptr;
}

MyApp *MyApp::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

EmployeeBloc *MyApp::employeeBloc()
{
    if (!m_employeeBloc)
        m_employeeBloc = std::make_unique<EmployeeBloc>(AuthRepository(m_baseUrl));
    QJSEngine::setObjectOwnership(m_employeeBloc.get(), QJSEngine::CppOwnership);
    return m_employeeBloc.get();
}
