#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// A rounded outline whose top edge has a gap, where an outlined field's floating label stands. Painted
/// with QPainter, antialiased, into the item's own texture (redrawn only when a property changes): it
/// needs no shader and no layer, so the software renderer draws it as the default one does.
class GappedOutline : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY outlineChanged)
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY outlineChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY outlineChanged)
    /// Where the gap in the top edge starts and ends, from the left edge; no gap when they are equal.
    Q_PROPERTY(qreal gapStart READ gapStart WRITE setGapStart NOTIFY outlineChanged)
    Q_PROPERTY(qreal gapEnd READ gapEnd WRITE setGapEnd NOTIFY outlineChanged)

public:
    explicit GappedOutline(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] qreal strokeWidth() const { return m_strokeWidth; }
    [[nodiscard]] qreal radius() const { return m_radius; }
    [[nodiscard]] qreal gapStart() const { return m_gapStart; }
    [[nodiscard]] qreal gapEnd() const { return m_gapEnd; }
    void setColor(const QColor &color);
    void setStrokeWidth(qreal width);
    void setRadius(qreal radius);
    void setGapStart(qreal x);
    void setGapEnd(qreal x);

    void paint(QPainter *painter) override;

signals:
    void outlineChanged();

private:
    template <typename T> void set(T &member, const T &value);

    QColor m_color;
    qreal m_strokeWidth = 1;
    qreal m_radius = 0;
    qreal m_gapStart = 0;
    qreal m_gapEnd = 0;
};
