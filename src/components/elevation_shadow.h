#pragma once

#include "components/shadow_shape.h"

#include <QQuickItem>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

/// What a BorderImage needs to draw the elevation shadow of a rounded surface from a ShadowShape's
/// image: the image, how far it reaches beyond the surface, and its nine-patch borders. The surface
/// sets its elevation, radius and size; `casting` is false when it casts no shadow. An item that draws
/// nothing, so that it knows its window's device pixel ratio, which a BorderImage expects of the image.
/// The shape follows the surface when the window polishes its items before a frame: one image per
/// size shown, not one per size the surface passes through while its bindings settle.
class ElevationShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int elevation READ elevation WRITE setElevation NOTIFY surfaceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY surfaceChanged)
    Q_PROPERTY(qreal surfaceWidth READ surfaceWidth WRITE setSurfaceWidth NOTIFY surfaceChanged)
    Q_PROPERTY(qreal surfaceHeight READ surfaceHeight WRITE setSurfaceHeight NOTIFY surfaceChanged)
    Q_PROPERTY(bool casting READ casting NOTIFY shapeChanged)
    Q_PROPERTY(QUrl source READ source NOTIFY shapeChanged)
    Q_PROPERTY(int outset READ outset NOTIFY shapeChanged)
    Q_PROPERTY(int borderX READ borderX NOTIFY shapeChanged)
    Q_PROPERTY(int borderY READ borderY NOTIFY shapeChanged)

public:
    using QQuickItem::QQuickItem;

    [[nodiscard]] int elevation() const { return m_elevation; }
    [[nodiscard]] qreal radius() const { return m_radius; }
    [[nodiscard]] qreal surfaceWidth() const { return m_surfaceWidth; }
    [[nodiscard]] qreal surfaceHeight() const { return m_surfaceHeight; }
    void setElevation(int elevation);
    void setRadius(qreal radius);
    void setSurfaceWidth(qreal width);
    void setSurfaceHeight(qreal height);

    [[nodiscard]] bool casting() const { return m_shape.has_value(); }
    [[nodiscard]] QUrl source() const;
    [[nodiscard]] int outset() const;
    [[nodiscard]] int borderX() const;
    [[nodiscard]] int borderY() const;

signals:
    void surfaceChanged();
    void shapeChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;

private:
    template <typename T> void set(T &member, T value);
    void updateShape(QQuickWindow *shownIn);

    int m_elevation = 0;
    qreal m_radius = 0;
    qreal m_surfaceWidth = 0;
    qreal m_surfaceHeight = 0;
    std::optional<ShadowShape> m_shape;
};
