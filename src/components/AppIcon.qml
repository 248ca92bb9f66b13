import QtQuick
import QtQuick.Controls.impl as ControlsImpl
import Pellum

// One of the application's Material "round" icons, tinted to `color`.
// IconImage is private to Qt Quick Controls; it stays inside this one component.
Item {
    id: icon

    /// The icon's file name without extension, for example "home".
    property string name
    property int size: 24
    property color color: Theme.onSurface

    implicitWidth: size
    implicitHeight: size
    // Icons are decoration beside a text or inside a named button.
    Accessible.ignored: true

    ControlsImpl.IconImage {
        anchors.fill: parent
        source: icon.name ? "qrc:/assets/icons/" + icon.name + ".svg" : ""
        sourceSize.width: icon.size
        sourceSize.height: icon.size
        fillMode: Image.PreserveAspectFit
        color: icon.color
    }
}
