pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pellum

// The header with the way to the application form, over the employee's leave requests in the
// server's order. An empty list leaves the area under the header empty.
Item {
    id: leaveRequestsList

    objectName: "leaveRequestsList"

    required property LeaveRequestModel leaveRequests

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(Theme.wideContentWidth, parent.width)
        height: parent.height
        spacing: Theme.spaceXL

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spaceL

            ThemedText {
                objectName: "leaveRequestsTitle"
                Layout.fillWidth: true
                textStyle: Theme.headlineLarge
                wrapMode: Text.Wrap
                text: qsTr("My Leave Requests")
                Accessible.role: Accessible.Heading
            }

            PrimaryButton {
                objectName: "applyLeaveButton"
                text: qsTr("Apply Leave")
                iconName: "add"
                onClicked: App.router.go(Router.ApplyLeave)
            }
        }

        ListView {
            id: rows

            objectName: "leaveRequestRows"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: leaveRequestsList.leaveRequests
            Accessible.role: Accessible.List
            Accessible.name: qsTr("My Leave Requests")

            FlickableScrollBar {
                flickable: rows
            }

            delegate: LeaveRequestItem {
                width: ListView.view.width
            }
        }
    }
}
