import QtQuick
import QtQuick.Controls
import Pellum

// A date shown in an outlined field with a calendar icon; only its picker changes it.
TextField {
    id: dateField

    required property string label

    /// A click, Enter or Space asks for the picker.
    signal openRequested

    readOnly: true
    selectByMouse: false
    // The text starts a gap after the calendar icon.
    // The icon stands at the start of the line: the right end in a page laid out right to left.
    readonly property real iconSpace: Theme.spaceM + calendarIcon.width + Theme.spaceL

    leftPadding: LayoutMirroring.enabled ? Theme.spaceL : iconSpace
    rightPadding: LayoutMirroring.enabled ? iconSpace : Theme.spaceL
    topPadding: Theme.spaceL
    bottomPadding: Theme.spaceL
    font.family: Theme.bodyLarge.font.family
    font.pixelSize: Theme.bodyLarge.font.pixelSize
    font.letterSpacing: Theme.bodyLarge.font.letterSpacing
    color: Theme.onSurface
    Accessible.name: label
    Accessible.readOnly: true
    Accessible.onPressAction: dateField.openRequested()
    Keys.onReturnPressed: openRequested()
    Keys.onEnterPressed: openRequested()
    Keys.onSpacePressed: openRequested()

    background: FieldOutline {
        label: dateField.label
        floating: true
        focused: dateField.activeFocus
    }

    AppIcon {
        id: calendarIcon

        anchors.left: parent.left
        anchors.leftMargin: Theme.spaceM
        anchors.verticalCenter: parent.verticalCenter
        name: "event"
        color: Theme.onSurfaceVariant
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            dateField.forceActiveFocus()
            dateField.openRequested()
        }
    }
}
