// Not bound: Qt 6.4.2's Loader refuses a bound component made in another file ("Cannot
// instantiate bound component outside its creation context"), and the status view loads this
// page's list.
import QtQuick
import Pellum

// The employee's leave requests. Every build of the page asks for the list, and so does every
// change of the window's size; the status view alone follows the leave controller, so a new status
// never makes the page ask again.
EmployeePage {
    id: leaveRequestsScreen

    objectName: "leaveRequestsScreen"
    besideWidth: Theme.wideContentWidth
    onBackAsked: App.router.pop()

    Component.onCompleted: App.leave.loadLeaveRequests()

    WindowResizeWatcher {
        onResized: App.leave.loadLeaveRequests()
    }

    StatusView {
        anchors.fill: parent
        anchors.bottomMargin: leaveRequestsScreen.backClearance
        status: {
            switch (App.leave.status) {
            case LeaveController.Loading:
                return StatusView.Waiting
            case LeaveController.Loaded:
                return StatusView.Ready
            case LeaveController.Error:
                return StatusView.Failed
            case LeaveController.Applied:
                return StatusView.Succeeded
            default:
                return StatusView.Blank
            }
        }
        waitingText: qsTr("Please wait...")
        errorMessage: App.leave.errorMessage
        successMessage: qsTr("Leave applied successfully.")

        LeaveRequestList {
            leaveRequests: App.leave.requests
        }
    }
}
