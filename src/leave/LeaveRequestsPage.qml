// Not bound: Qt 6.4.2's Loader refuses a bound inline Component once the page is complete
// ("Cannot instantiate bound component outside its creation context"), and the state views
// are loaded after the page has been built. Every lookup below names its object instead.
import QtQuick
import QtQuick.Layouts
import Pellum

// The employee's leave requests. Every build of the page asks for the list, and so does every
// change of the window's size; the status view alone follows the leave controller, so a new status
// never makes the page ask again.
Item {
    id: leaveRequestsScreen

    objectName: "leaveRequestsScreen"

    Component.onCompleted: App.leave.loadLeaveRequests()

    WindowResizeWatcher {
        onResized: App.leave.loadLeaveRequests()
    }

    Backdrop {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Loader {
                    anchors.fill: parent
                    anchors.bottomMargin: backButton.clearance
                    sourceComponent: {
                        switch (App.leave.status) {
                        case LeaveController.Loading:
                            return loadingContent
                        case LeaveController.Loaded:
                            return loadedContent
                        case LeaveController.Error:
                            return errorContent
                        case LeaveController.Applied:
                            return appliedContent
                        default:
                            return null
                        }
                    }
                }

                BackButton {
                    id: backButton

                    besideWidth: Theme.wideContentWidth
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    onClicked: App.router.pop()
                }
            }

            Footer {
                Layout.fillWidth: true
                onDeviceInfoAsked: App.router.push(Router.DeviceInfo)
            }
        }
    }

    Component {
        id: loadingContent

        Item {
            WaitingIndicator {
                anchors.centerIn: parent
                text: qsTr("Please wait...")
            }
        }
    }

    Component {
        id: loadedContent

        LeaveRequestList {
            leaveRequests: App.leave.requests
        }
    }

    Component {
        id: errorContent

        ErrorMessage {
            text: App.leave.errorMessage
            onGoHomeAsked: App.router.go(Router.Home)
        }
    }

    Component {
        id: appliedContent

        SuccessMessage {
            text: qsTr("Leave applied successfully.")
            onGoHomeAsked: App.router.go(Router.Home)
        }
    }
}
