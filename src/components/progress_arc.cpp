/*
 * Strokes an open arc with the current colour and width; a setter given a new value announces it
 * and schedules a repaint.
 */
#include "components/progress_arc.h"

#include <QPainter>
#include <QPen>

ProgressArc::ProgressArc(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ProgressArc::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void ProgressArc::setLineWidth(qreal width)
{
    if (qFuzzyCompare(m_lineWidth, width))
        return;
    m_lineWidth = width;
    emit lineWidthChanged();
    update();
}

void ProgressArc::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(m_color, m_lineWidth, Qt::SolidLine, Qt::FlatCap));
    // A pen straddles its path, so the rectangle shrinks by half the width, 2 on each side for a
    // width of 4, to keep the stroke inside the item.
    const qreal inset = m_lineWidth / 2;
    // From twelve o'clock, 270 degrees clockwise (Qt counts in sixteenths, anticlockwise).
    painter->drawArc(boundingRect().adjusted(inset, inset, -inset, -inset), 90 * 16, -270 * 16);
}
