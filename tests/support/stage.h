#pragma once

#include <QByteArray>
#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariantMap>

#include <memory>

class QQmlEngine;

namespace test {

/// The centre of `item`, in its window's coordinates.
[[nodiscard]] QPoint centreOf(const QQuickItem *item);

/// One QML snippet of the module ("import QtQuick" and "import Pellum" put before it), filling a
/// 1280×800 window of its own on `engine`; shown and exposed once made. A snippet that does not
/// build ends the run.
class Stage {
public:
    Stage(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties = {});

    [[nodiscard]] QQuickWindow &window() { return m_window; }
    [[nodiscard]] QQuickItem *root() const { return m_root.get(); }

    /// The last visible item named `name` in reading order, or null.
    [[nodiscard]] QQuickItem *find(const QString &name) const;
    /// That item's `text` property, or "<not shown>".
    [[nodiscard]] QString text(const QString &name) const;
    /// Clicks the centre of `item` with the left mouse button.
    void click(const QQuickItem *item);

private:
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace test
