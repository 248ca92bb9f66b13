import QtQuick
import Pellum

// The bottom bar of the screens: the application's logo, who powers it, and the way to the
// terminal's registration status.
Item {
    id: footer

    /// "Device Info" was pressed: the page shows the registration status.
    signal deviceInfoAsked()

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * Theme.spaceXS

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spaceM

        Image {
            objectName: "footerLogo"
            anchors.verticalCenter: parent.verticalCenter
            source: "image://asset/logo"
            height: 50
            width: implicitHeight > 0 ? Math.round(height * implicitWidth / implicitHeight) : 0
            // Twice the drawn height keeps the logo sharp on high-density screens.
            sourceSize.height: 100
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "Pellum"
        }

        ThemedText {
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Theme.bodyMedium
            text: qsTr("Powered by: Tarnwick")
        }

        AppTextButton {
            objectName: "footerDeviceInfoButton"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Device Info")
            onClicked: footer.deviceInfoAsked()
        }
    }
}
