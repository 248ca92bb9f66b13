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
    readonly property real clearance: !parent || reach + Theme.spaceXS <= (parent.width - besideWidth) / 2
                                      ? 0 : parent.height - y + Theme.spaceXS
    /// How far into the page the button reaches from its side (the right one when mirrored).
    readonly property real reach: !parent ? 0 : LayoutMirroring.enabled ? parent.width - x : x + width

    objectName: "backButton"
    text: qsTr("Back")
    iconName: "arrow_back"
    textColor: Theme.onPrimaryContainer
    containerColor: Theme.primaryContainer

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
        radius: Theme.radiusL
        color: backButton.containerColor
        elevation: backButton.hovered && !backButton.down ? 8 : 6

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: backButton.textColor
            opacity: backButton.down ? 0.12 : backButton.hovered || backButton.visualFocus ? 0.08 : 0
        }
    }

    // After the label, as PillButton asks.
    leftPadding: Theme.spaceL
    rightPadding: Theme.spaceXL
    topPadding: Theme.spaceL
    bottomPadding: Theme.spaceL

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
