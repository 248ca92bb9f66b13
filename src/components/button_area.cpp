/*
 * Turns mouse, hover, key and focus events into the down, hovered and visual focus states and the
 * click signals. The handlers change the states through setters that emit only on a real change.
 * Mouse and Space share the down state, and m_spaceDown records that Space holds it, which decides
 * whose release may click.
 */
#include "components/button_area.h"

#include <QKeyEvent>
#include <QMouseEvent>

ButtonArea::ButtonArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    // Touches arrive as the mouse events Qt makes of them.
    setAcceptTouchEvents(false);
}

void ButtonArea::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void ButtonArea::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press makes this item the mouse grabber, so the moves and the release that
    // follow come here even from outside its bounds.
    event->accept();
    if (activeFocusOnTab())
        forceActiveFocus(Qt::MouseFocusReason);
    setDown(true);
}

void ButtonArea::mouseMoveEvent(QMouseEvent *event)
{
    // A press dragged off the button lets it go up; back over it, down again.
    setDown(contains(event->position()));
}

void ButtonArea::mouseReleaseEvent(QMouseEvent *event)
{
    // Worked out before setDown(false) clears m_down. A press that was dragged off or cancelled
    // has already cleared it, so its release does not click.
    const bool click = m_down && !m_spaceDown && contains(event->position());
    setDown(false);
    if (click)
        emit clicked();
}

void ButtonArea::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
    setDown(true);
    // The release that follows clicks as usual, so a double click gives clicked, doubleClicked,
    // clicked.
    emit doubleClicked();
}

void ButtonArea::mouseUngrabEvent()
{
    // Another item can take the grab in mid-press, and then no release arrives to let the button
    // up. A hold by Space does not depend on the grab and stays.
    if (!m_spaceDown)
        setDown(false);
}

void ButtonArea::hoverEnterEvent(QHoverEvent *)
{
    setHovered(true);
}

void ButtonArea::hoverLeaveEvent(QHoverEvent *)
{
    setHovered(false);
}

void ButtonArea::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // A held key repeats. The repeats are accepted so that they do not travel on to the
        // parent, but they change nothing.
        if (!event->isAutoRepeat()) {
            m_spaceDown = true;
            setDown(true);
        }
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked();
        return;
    default:
        event->ignore();
    }
}

void ButtonArea::keyReleaseEvent(QKeyEvent *event)
{
    // Auto-repeat sends releases too, so only the real one counts, and only if the press came here
    // and the hold was not dropped since, as by losing focus.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !m_spaceDown) {
        event->ignore();
        return;
    }
    event->accept();
    m_spaceDown = false;
    setDown(false);
    emit clicked();
}

void ButtonArea::focusInEvent(QFocusEvent *event)
{
    QQuickItem::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    setVisualFocus(reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                   reason == Qt::ShortcutFocusReason);
}

void ButtonArea::focusOutEvent(QFocusEvent *event)
{
    QQuickItem::focusOutEvent(event);
    // The release of Space will go to whichever item has focus next, so the hold has to end here
    // or the button would stay down.
    m_spaceDown = false;
    setDown(false);
    setVisualFocus(false);
}

void ButtonArea::itemChange(ItemChange change, const ItemChangeData &value)
{
    // ItemChangeData is a union: boolValue may be read only after the kind of change has been
    // tested, as the condition below does.
    QQuickItem::itemChange(change, value);
    // A button that goes away or off under the pointer is neither hovered nor held any more.
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !value.boolValue) {
        m_spaceDown = false;
        setDown(false);
        setHovered(false);
    }
}

void ButtonArea::setDown(bool down)
{
    if (m_down == down)
        return;
    m_down = down;
    emit downChanged();
}

void ButtonArea::setHovered(bool hovered)
{
    if (m_hovered == hovered)
        return;
    m_hovered = hovered;
    emit hoveredChanged();
}

void ButtonArea::setVisualFocus(bool visualFocus)
{
    if (m_visualFocus == visualFocus)
        return;
    m_visualFocus = visualFocus;
    emit visualFocusChanged();
}
