#include "support/app_window.h"

#include <QTest>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace test {
namespace {

// The visible items named `name`, depth first: the last one is drawn on top.
QList<QQuickItem *> visibleInTreeOrder(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found;
    std::function<void(QQuickItem *)> visit = [&](QQuickItem *item) {
        if (item->objectName() == name && reallyVisible(item))
            found.append(item);
        for (QQuickItem *child : item->childItems())
            visit(child);
    };
    visit(root);
    return found;
}

} // namespace

bool reallyVisible(const QQuickItem *item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() <= 0.0)
            return false;
    }
    return true;
}

QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &name)
{
    QList<QQuickItem *> found = visibleInTreeOrder(root, name);
    std::stable_sort(found.begin(), found.end(), [](const QQuickItem *a, const QQuickItem *b) {
        const QPointF pa = a->mapToScene({0, 0});
        const QPointF pb = b->mapToScene({0, 0});
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return found;
}

AppWindow::AppWindow(const QString &baseUrl, std::chrono::milliseconds idleLogout,
                     const QStringList &languages, std::chrono::milliseconds badgeKeyGap,
                     const QRegularExpression &badgePattern)
    : m_app(baseUrl, idleLogout, App::WindowMode::Windowed, {}, languages, badgeKeyGap, badgePattern)
{
    const auto roots = m_app.engine().rootObjects();
    if (roots.isEmpty() || !(m_window = qobject_cast<QQuickWindow *>(roots.first())))
        throw std::runtime_error("the application window did not load");
    if (!QTest::qWaitForWindowExposed(m_window))
        throw std::runtime_error("the application window was not shown");
}

QQuickItem *AppWindow::find(const QString &objectName) const
{
    const QList<QQuickItem *> found = visibleInTreeOrder(m_window->contentItem(), objectName);
    return found.isEmpty() ? nullptr : found.last();
}

QList<QQuickItem *> AppWindow::findAll(const QString &objectName) const
{
    return visibleItems(m_window->contentItem(), objectName);
}

QString AppWindow::text(const QString &objectName) const
{
    const QQuickItem *item = find(objectName);
    return item ? item->property("text").toString() : QString();
}

bool AppWindow::click(const QString &objectName)
{
    QQuickItem *item = find(objectName);
    if (!item)
        return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool AppWindow::type(const QString &objectName, const QString &text)
{
    QQuickItem *item = find(objectName);
    if (!item)
        return false;
    item->forceActiveFocus();
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
    return true;
}

void AppWindow::settle()
{
    const QQuickItem *stack = find(QStringLiteral("pageStack"));
    QVERIFY(stack);
    QTRY_VERIFY(!stack->property("busy").toBool());
}

} // namespace test
