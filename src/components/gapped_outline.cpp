#include "components/gapped_outline.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

GappedOutline::GappedOutline(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

template <typename T> void GappedOutline::set(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit outlineChanged();
    update();
}

void GappedOutline::setColor(const QColor &color)
{
    set(m_color, color);
}

void GappedOutline::setStrokeWidth(qreal width)
{
    set(m_strokeWidth, width);
}

void GappedOutline::setRadius(qreal radius)
{
    set(m_radius, radius);
}

void GappedOutline::setGapStart(qreal x)
{
    set(m_gapStart, x);
}

void GappedOutline::setGapEnd(qreal x)
{
    set(m_gapEnd, x);
}

void GappedOutline::paint(QPainter *painter)
{
    // The stroke's centre line runs half a stroke inside the item, so that all of it shows.
    const qreal inset = m_strokeWidth / 2;
    const QRectF line = QRectF(0, 0, width(), height()).adjusted(inset, inset, -inset, -inset);
    const qreal radius = std::clamp(m_radius - inset, 0.0, std::min(line.width(), line.height()) / 2);
    const qreal diameter = 2 * radius;
    // From the gap's end clockwise round to its start, each corner a quarter circle.
    QPainterPath path(QPointF(std::max(m_gapEnd, line.left() + radius), line.top()));
    path.lineTo(line.right() - radius, line.top());
    path.arcTo(QRectF(line.right() - diameter, line.top(), diameter, diameter), 90, -90);
    path.lineTo(line.right(), line.bottom() - radius);
    path.arcTo(QRectF(line.right() - diameter, line.bottom() - diameter, diameter, diameter), 0, -90);
    path.lineTo(line.left() + radius, line.bottom());
    path.arcTo(QRectF(line.left(), line.bottom() - diameter, diameter, diameter), 270, -90);
    path.lineTo(line.left(), line.top() + radius);
    path.arcTo(QRectF(line.left(), line.top(), diameter, diameter), 180, -90);
    if (m_gapEnd > m_gapStart)
        path.lineTo(std::max(m_gapStart, line.left() + radius), line.top());
    else
        path.closeSubpath();
    painter->setRenderHint(QPainter::Antialiasing);
    // Square caps, as a Shape's stroke has: each end reaches half a stroke into the gap.
    painter->setPen(QPen(m_color, m_strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawPath(path);
}
