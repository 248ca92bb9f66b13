import QtQuick
import Pellum

// Tells what went wrong, in the error colour, with the way home; centred in the space it is given.
Item {
    id: message

    required property string text

    /// "Go Home" was pressed: the page goes to the home route, which the guard turns into the
    /// dashboard for a logged-in employee.
    signal goHomeAsked()

    implicitWidth: Math.max(messageText.implicitWidth, goHome.implicitWidth)
    implicitHeight: column.height

    Column {
        id: column

        anchors.centerIn: parent
        spacing: Theme.spaceXL

        ThemedText {
            id: messageText

            objectName: "errorMessageText"
            anchors.horizontalCenter: parent.horizontalCenter
            // As wide as the text, wrapped when the space is narrower.
            width: Math.min(implicitWidth, message.width)
            textStyle: Theme.bodyLarge
            color: Theme.error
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
