#include "support/stage.h"

#include "support/app_window.h"

#include <QQmlComponent>
#include <QTest>

namespace test {

QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

Stage::Stage(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties)
{
    m_window.resize(1280, 800);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Pellum\n" + qml, QUrl(QStringLiteral("qrc:/stage.qml")));
    if (!component.isReady())
        qFatal("%s", qPrintable(component.errorString()));
    m_root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(properties)));
    if (!m_root)
        qFatal("%s", qPrintable(component.errorString()));
    m_root->setParentItem(m_window.contentItem());
    m_root->setSize(m_window.size());
    m_window.show();
    if (!QTest::qWaitForWindowExposed(&m_window))
        qFatal("the stage was not shown");
}

QQuickItem *Stage::find(const QString &name) const
{
    const auto items = visibleItems(m_root.get(), name);
    return items.isEmpty() ? nullptr : items.last();
}

QString Stage::text(const QString &name) const
{
    const QQuickItem *item = find(name);
    return item ? item->property("text").toString() : QStringLiteral("<not shown>");
}

void Stage::click(const QQuickItem *item)
{
    QTest::mouseClick(&m_window, Qt::LeftButton, {}, centreOf(item));
}

} // namespace test
