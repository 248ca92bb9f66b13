import QtQuick
import Pellum

// Shown instead of the terminal when its system setting is refused: the terminal never falls back to
// another server, and whoever sets it up reads why, with the file or key to correct.
Window {
    id: setupProblemWindow

    required property string message

    objectName: "setupProblemWindow"
    title: "Pellum"
    width: 1280
    height: 800
    visible: true
    color: Theme.background

    Backdrop {
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            width: Math.min(parent.width, Theme.wideContentWidth)
            spacing: Theme.spaceL

            ThemedText {
                objectName: "setupProblemTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: Theme.headlineMedium
                text: qsTr("This terminal is not set up")
            }

            ThemedText {
                objectName: "setupProblemMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: setupProblemWindow.message
            }
        }
    }
}
