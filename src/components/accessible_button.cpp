#include "accessible_button.h"

#include <QAccessible>
#include <QQuickItem>
#include <private/qaccessiblequickitem_p.h>
#include <private/qquickitem_p.h>

namespace {

class AccessibleButton : public QAccessibleQuickItem {
public:
    explicit AccessibleButton(QQuickItem *button)
        : QAccessibleQuickItem(button)
    {
        QObject::connect(button, &QQuickItem::enabledChanged, button, [button] {
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(button, changed);
            QAccessible::updateAccessibility(&event);
        });
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (item() != nullptr && !item()->isEnabled())
            state.disabled = true;
        return state;
    }

    void doAction(const QString &actionName) override
    {
        if (item() != nullptr && item()->isEnabled())
            QAccessibleQuickItem::doAction(actionName);
    }
};

QAccessibleInterface *accessibleButtonFactory(const QString &, QObject *object)
{
    auto *item = qobject_cast<QQuickItem *>(object);
    // Asked while the item is being made, before its Accessible properties are set: the type tells.
    if (item == nullptr || !item->inherits("ButtonArea") || !QQuickItemPrivate::get(item)->isAccessible)
        return nullptr;
    // The accessibility cache owns the interface and deletes it with the item.
    return new AccessibleButton(item);
}

} // namespace

void installAccessibleButtons()
{
    // Qt keeps a factory once, however often it is installed.
    QAccessible::installFactory(accessibleButtonFactory);
}
