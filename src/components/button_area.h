#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// What makes an item a button, without a look: clicked by mouse, touch, Space, Return or Enter,
/// with the states a look needs (down, hovered, focus from the keyboard). It takes focus from Tab
/// and from a click unless `activeFocusOnTab` is off. The application's buttons
/// draw themselves in QML on top of it; it needs none of Qt Quick Controls, which the first screen
/// would otherwise have to load before it can show.
class ButtonArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool down READ isDown NOTIFY downChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)
    /// Focus that came from the keyboard (Tab, Backtab or a shortcut), which a look shows; focus
    /// given by a click or by the program does not.
    Q_PROPERTY(bool visualFocus READ hasVisualFocus NOTIFY visualFocusChanged)

public:
    explicit ButtonArea(QQuickItem *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] bool isDown() const { return m_down; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    [[nodiscard]] bool hasVisualFocus() const { return m_visualFocus; }

signals:
    void textChanged();
    void downChanged();
    void hoveredChanged();
    void visualFocusChanged();
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void setDown(bool down);
    void setHovered(bool hovered);
    void setVisualFocus(bool visualFocus);

    QString m_text;
    bool m_down = false;
    bool m_hovered = false;
    bool m_visualFocus = false;
    // Set while Space holds the button down, so that a mouse release does not click it as well.
    bool m_spaceDown = false;
};
