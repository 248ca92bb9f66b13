import QtQuick
import Pellum

// The extended floating "Back" button at the bottom-left corner of the screens reached from the
// dashboard. The screen decides what going back means.
PillButton {
    id: backButton

    /// The width of the content that the page centres beside the button.
    property real besideWidth: 0
    /// How much of the page's bottom the content must leave to the button: nothing while the button
    /// fits beside the content, else the strip from the button's top edge down.
    readonly property real clearance: !parent || x + width + 8 <= (parent.width - besideWidth) / 2
                                      ? 0 : parent.height - y + 8

    objectName: "backButton"
    text: qsTr("Back")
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
