import QtQuick
import Pellum

// A button's content: an optional icon before (or after) a mixed-case label, centred in the
// space the button gives it. The button carries the accessible name, so nothing here is exposed.
Item {
    id: label

    property string text
    property string iconName
    property bool iconAfter: false
    property int iconSize: 18
    property color color
    property font font

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spaceXS
        layoutDirection: label.iconAfter ? Qt.RightToLeft : Qt.LeftToRight

        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: label.iconName
            size: label.iconSize
            color: label.color
            visible: label.iconName !== ""
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: label.text
            font: label.font
            color: label.color
            // The label style's line height (20 for 14 px), kept in proportion when the size changes.
            lineHeight: Math.round(label.font.pixelSize * Theme.labelLarge.lineHeight
                                   / Theme.labelLarge.font.pixelSize)
            lineHeightMode: Text.FixedHeight
            verticalAlignment: Text.AlignVCenter
            visible: text !== ""
            Accessible.ignored: true
        }
    }
}
