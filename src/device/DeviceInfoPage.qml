// Not "pragma ComponentBehavior: Bound": a Loader of Qt 6.4 refuses to build a bound Component.
// The views therefore read the request through the file's context, which qmllint calls
// unqualified access (the lines marked "qmllint disable unqualified").
import QtQuick
import QtQuick.Layouts
import Pellum

// The terminal's device code, which an administrator enters on the admin portal. Showing it is
// what creates the code on a terminal that has none.
Item {
    id: deviceInfo

    objectName: "deviceRegistrationInfo"

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    DeviceRequest {
        id: deviceCode

        kind: DeviceRequest.DeviceCode
        api: App.api
    }

    Loader {
        id: shown

        anchors.fill: parent
        sourceComponent: {
            switch (deviceCode.status) {
            case DeviceRequest.Done:
                return codeView
            case DeviceRequest.Failed:
                return failureView
            default:
                return waitingView
            }
        }
    }

    Component {
        id: waitingView

        Item {
            implicitWidth: waiting.implicitWidth
            implicitHeight: waiting.implicitHeight

            WaitingIndicator {
                id: waiting

                anchors.centerIn: parent
                text: qsTr("Please wait...")
            }
        }
    }

    Component {
        id: failureView

        ErrorMessage {
            text: deviceCode.errorMessage // qmllint disable unqualified
            onGoHomeAsked: App.router.go(Router.Home)
        }
    }

    Component {
        id: codeView

        ColumnLayout {
            spacing: 20

            // Read-only but selectable, so the code can be copied into a message to the administrator.
            TextEdit {
                objectName: "deviceCodeText"
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: deviceInfo.width // qmllint disable unqualified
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
