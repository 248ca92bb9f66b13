import QtQuick
import Pellum

// One of the application's Material "round" icons, tinted to `color`. An icon that points (an
// arrow, a chevron, a door to go through) points the other way in a page laid out right to left.
Item {
    id: icon

    /// The icon's file name without extension, for example "home".
    property string name
    property int size: 24
    property color color: Theme.onSurface

    readonly property bool points: /^(arrow_back|chevron_left|chevron_right|login|logout)$/.test(name)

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
        mirror: icon.points && icon.LayoutMirroring.enabled
    }
}
