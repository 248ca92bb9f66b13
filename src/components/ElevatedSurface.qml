import QtQuick
import Pellum

// A filled, rounded surface that casts the Material shadow of its `elevation` (0 = flat). The shadow
// is a painted image stretched around the surface, not an effect layer: it needs no shader, so the
// software renderer draws it too, and nothing is rendered again when the surface's content changes.
Rectangle {
    id: surface

    property int elevation: 0

    ElevationShadow {
        id: shadow

        elevation: surface.color.a > 0 ? surface.elevation : 0
        radius: surface.radius
        surfaceWidth: surface.width
        surfaceHeight: surface.height
    }

    BorderImage {
        objectName: "elevationShadow"
        // Beneath the surface's own fill.
        z: -1
        visible: shadow.casting
        x: -shadow.outset
        y: -shadow.outset
        width: surface.width + 2 * shadow.outset
        height: surface.height + 2 * shadow.outset
        source: shadow.source
        border.left: shadow.borderX
        border.right: shadow.borderX
        border.top: shadow.borderY
        border.bottom: shadow.borderY
    }
}
