import QtQuick
import Pellum

// The extended floating "Back" button at the bottom-left corner of the screens reached from the
// dashboard. The screen decides what going back means.
PillButton {
    id: backButton

    objectName: "backButton"
    text: "Back"
    iconName: "arrow_back"
    textColor: Theme.onPrimaryContainer
    containerColor: Theme.primaryContainer
    leftPadding: 16
    rightPadding: 20
    topPadding: 16
    bottomPadding: 16

    contentItem: ButtonLabel {
        text: backButton.text
        iconName: backButton.iconName
        iconSize: 24
        color: backButton.textColor
        font: backButton.font
    }

    background: ElevatedSurface {
        implicitWidth: 80
        implicitHeight: 56
        radius: 16
        color: backButton.containerColor
        elevation: backButton.hovered && !backButton.down ? 8 : 6

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: backButton.textColor
            opacity: backButton.down ? 0.12 : backButton.hovered || backButton.visualFocus ? 0.08 : 0
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
