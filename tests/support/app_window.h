#pragma once

#include "app/app.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QString>

namespace test {

/// Whether the item and all its ancestors are visible and not fully transparent.
[[nodiscard]] bool reallyVisible(const QQuickItem *item);

/// The visible items named `name` below `root`, in reading order: top to bottom, then left to right.
[[nodiscard]] QList<QQuickItem *> visibleItems(QQuickItem *root, const QString &name);

/// The real application (root, router, controllers, QML window) pointed at a test server, with
/// helpers that find items by objectName on the page the person sees. QTest types faster than any
/// reader, so badge reads are recognised only where a suite asks with `badgeKeyGap`.
class AppWindow {
public:
    /// The window speaks the first of `languages`, the system's language when none.
    explicit AppWindow(const QString &baseUrl,
                       std::chrono::milliseconds idleLogout = IdleLogout::defaultTimeout,
                       const QStringList &languages = {},
                       std::chrono::milliseconds badgeKeyGap = std::chrono::milliseconds::zero(),
                       const QRegularExpression &badgePattern = BadgeInput::defaultPattern());

    [[nodiscard]] App &app() { return m_app; }
    [[nodiscard]] QQuickWindow &window() { return *m_window; }
    [[nodiscard]] Router &router() { return *m_app.router(); }
    [[nodiscard]] SessionController &session() { return *m_app.session(); }

    /// The visible item named `objectName` (on the top page, or over it such as a toast), or null.
    [[nodiscard]] QQuickItem *find(const QString &objectName) const;
    /// Every such visible item, in reading order.
    [[nodiscard]] QList<QQuickItem *> findAll(const QString &objectName) const;
    /// Whether such a visible item exists.
    [[nodiscard]] bool shows(const QString &objectName) const { return find(objectName) != nullptr; }
    /// The item's `text` property.
    [[nodiscard]] QString text(const QString &objectName) const;
    /// Clicks the centre of the visible item with the left mouse button; false when it is not shown.
    bool click(const QString &objectName);
    /// Gives the item focus and types `text` (Latin-1) into it as key presses.
    bool type(const QString &objectName, const QString &text);
    /// Waits until the page transition has ended, so that items stay where they are clicked; fails
    /// the test when it never does.
    void settle();

private:
    App m_app;
    QQuickWindow *m_window = nullptr;
};

} // namespace test
