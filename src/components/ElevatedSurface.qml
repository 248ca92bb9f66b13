pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material.impl as MaterialImpl

// A filled, rounded surface that casts the Material shadow of its `elevation` (0 = flat).
// ElevationEffect is private to Qt Quick Controls; it stays inside this one component.
Rectangle {
    id: surface

    property int elevation: 0

    layer.enabled: elevation > 0 && color.a > 0
    layer.effect: MaterialImpl.ElevationEffect {
        elevation: surface.elevation
    }
}
