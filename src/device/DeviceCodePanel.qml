// Not bound: Qt 6.4.2's Loader refuses a bound component made in another file ("Cannot
// instantiate bound component outside its creation context"), and the status view loads the code's
// view. That view therefore reads the request through the file's context, which qmllint calls
// unqualified access (the lines marked "qmllint disable unqualified").
import QtQuick
import QtQuick.Layouts
import Pellum

// The terminal's device code, which an administrator enters on the admin portal, with what it is
// for. Showing it is what creates the code on a terminal that has none.
Item {
    id: deviceCodePanel

    objectName: "deviceRegistrationInfo"

    implicitWidth: codeStatus.implicitWidth
    implicitHeight: codeStatus.implicitHeight

    DeviceCodeRequest {
        id: deviceCode

        api: App.api
    }

    StatusView {
        id: codeStatus

        anchors.fill: parent
        status: {
            switch (deviceCode.status) {
            case DeviceRequest.Done:
                return StatusView.Ready
            case DeviceRequest.Failed:
                return StatusView.Failed
            default:
                return StatusView.Waiting
            }
        }
        waitingText: qsTr("Please wait...")
        errorMessage: deviceCode.errorMessage

        ColumnLayout {
            spacing: Theme.spaceXL

            // Read-only but selectable, so the code can be copied into a message to the administrator.
            TextEdit {
                objectName: "deviceCodeText"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: deviceCodePanel.width // qmllint disable unqualified
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WrapAnywhere
                readOnly: true
                selectByMouse: true
                persistentSelection: true
                text: deviceCode.text // qmllint disable unqualified
                font: Theme.displaySmall.font
                color: Theme.displaySmall.color
                selectionColor: Theme.primaryContainer
                selectedTextColor: Theme.onPrimaryContainer
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.selectableText: true
            }

            ThemedText {
                objectName: "deviceCodeHint"
                Layout.fillWidth: true
                Layout.preferredWidth: Math.ceil(implicitWidth)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textStyle: Theme.titleSmall
                color: Theme.hint
                text: qsTr("Use this code to register this device using admin portal. After registration of the device you can use this device.")
            }
        }
    }
}
