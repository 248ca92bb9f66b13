import QtQuick
import Pellum

// The last seconds before an unattended session ends, over whatever page shows; any input on the
// window starts the wait again and hides it.
Rectangle {
    id: countdown

    objectName: "idleCountdown"

    readonly property IdleLogout idleLogout: App.idleLogout

    visible: idleLogout.secondsLeft > 0
    implicitWidth: message.implicitWidth + 2 * Theme.spaceXXL
    implicitHeight: message.implicitHeight + 2 * Theme.spaceM
    radius: height / 2
    color: Theme.inverseSurface
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    ThemedText {
        id: message

        objectName: "idleCountdownText"
        anchors.centerIn: parent
        textStyle: Theme.titleMedium
        color: Theme.inverseOnSurface
        text: qsTr("Logging out in %n s. Touch the screen to stay.", "", countdown.idleLogout.secondsLeft)
        Accessible.ignored: true
    }
}
