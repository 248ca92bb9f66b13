import QtQuick
import Pellum

// Confirms that an action succeeded: a green check on a white badge, the message and the way
// home, on a softly lit panel centred in the space it is given.
Item {
    id: message

    required property string text

    /// "Go Home" was pressed: the page goes to the home route, which the guard turns into the
    /// dashboard for a logged-in employee.
    signal goHomeAsked()

    readonly property int padding: Theme.spaceXL

    implicitWidth: Math.max(badge.width, messageText.implicitWidth, goHome.implicitWidth) + 2 * padding
    implicitHeight: panel.height

    Rectangle {
        id: panel

        objectName: "successMessagePanel"
        anchors.centerIn: parent
        width: Math.min(message.implicitWidth, message.width)
        height: column.height + 2 * message.padding
        radius: Theme.radiusXL
        color: Theme.translucentSurfaceLow

        Column {
            id: column

            anchors.centerIn: parent
            spacing: message.padding

            Rectangle {
                id: badge

                objectName: "successBadge"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                height: 100
                radius: width / 2
                color: Theme.surfaceContainerLowest

                AppIcon {
                    anchors.centerIn: parent
                    name: "check_circle_outline"
                    size: 100
                    color: Theme.success
                }
            }

            ThemedText {
                id: messageText

                objectName: "successMessageText"
                anchors.horizontalCenter: parent.horizontalCenter
                // As wide as the text, wrapped when the panel is narrower.
                width: Math.min(implicitWidth, panel.width - 2 * message.padding)
                textStyle: Theme.displaySmall
                color: Theme.success
                text: message.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }

            GoHomeButton {
                id: goHome

                anchors.horizontalCenter: parent.horizontalCenter
                onClicked: message.goHomeAsked()
            }
        }
    }
}
