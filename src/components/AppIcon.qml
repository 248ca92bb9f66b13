import QtQuick
import Pellum

// One of the application's Material "round" icons, tinted to `color`.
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

    Image {
        anchors.fill: parent
        // The colour's name is #RRGGBB, or #AARRGGBB when translucent; the URL takes its digits.
        source: icon.name ? "image://icon/" + icon.name + "/" + String(icon.color).substring(1) : ""
        sourceSize.width: icon.size
        sourceSize.height: icon.size
        fillMode: Image.PreserveAspectFit
    }
}
