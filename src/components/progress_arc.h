#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// Three quarters of a circle, the shape a waiting spinner turns. Painted once into the item's
/// texture; turning the item moves that texture without painting it again.
class ProgressArc : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)

public:
    explicit ProgressArc(QQuickItem *parent = nullptr);

    [[nodiscard]] QColor color() const { return m_color; }
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setColor(const QColor &color);
    void setLineWidth(qreal width);

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void lineWidthChanged();

private:
    QColor m_color;
    qreal m_lineWidth = 4;
};
