pragma ComponentBehavior: Bound
import QtQuick
import Pellum

// The logged-in employee's screen. It owns no state: it redraws from the session's current
// status, whatever screen caused the change.
EmployeePage {
    id: dashboardScreen

    objectName: "dashboardScreen"
    besideWidth: Theme.contentWidth
    backButtonName: "dashboardBackButton"
    // Ends the session and returns to the login screen at once; that screen shows the logout's
    // progress and any failure.
    onBackAsked: {
        App.session.logout()
        App.router.pop()
    }

    // Made with the screen, whatever the status, and shown while logged in: a screen made while a
    // login's answer is awaited then only has to show it.
    Flickable {
        id: loadedScroller

        anchors.fill: parent
        anchors.bottomMargin: dashboardScreen.backClearance
        visible: App.session.status === SessionController.LoggedIn
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, loadedColumn.height)
        boundsBehavior: Flickable.StopAtBounds
        FlickableScrollBar {
            flickable: loadedScroller
        }

        Column {
            id: loadedColumn

            anchors.centerIn: parent
            width: Math.min(Theme.contentWidth, loadedScroller.width)
            spacing: 2 * Theme.spaceXL

            AttendancePanel {
                width: parent.width
                session: App.session
                onAttendanceRequested: App.session.markAttendance()
            }

            Item {
                width: 1
                height: Theme.spaceXL
            }

            // Side by side where the window is wide enough for both, else one above the other.
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: announcementsButton.implicitWidth + spacing
                         + leaveApplicationButton.implicitWidth <= loadedScroller.width ? 2 : 1
                spacing: Theme.spaceS
                horizontalItemAlignment: Grid.AlignHCenter

                OutlinedButtonM3 {
                    id: announcementsButton

                    objectName: "announcementsButton"
                    text: qsTr("Announcements")
                    iconName: "notifications_active"
                    horizontalPadding: 2 * Theme.spaceXL
                    verticalPadding: Theme.spaceXL
                    onClicked: App.router.push(Router.Announcements)
                }

                OutlinedButtonM3 {
                    id: leaveApplicationButton

                    objectName: "leaveApplicationButton"
                    text: qsTr("Leave Application")
                    iconName: "calendar_month"
                    horizontalPadding: 2 * Theme.spaceXL
                    verticalPadding: Theme.spaceXL
                    onClicked: App.router.push(Router.LeaveRequests)
                }
            }
        }
    }

    StatusView {
        anchors.fill: parent
        anchors.bottomMargin: dashboardScreen.backClearance
        status: {
            switch (App.session.status) {
            case SessionController.Loading:
            case SessionController.MarkingAttendance:
                return StatusView.Waiting
            case SessionController.AttendanceMarked:
                return StatusView.Succeeded
            case SessionController.LoggedOut:
            case SessionController.Error:
                return StatusView.Failed
            default:
                return StatusView.Blank
            }
        }
        waitingText: App.session.status === SessionController.MarkingAttendance
                     ? qsTr("Marking attendance...") : qsTr("Loading your details...")
        errorMessage: App.session.status === SessionController.LoggedOut
                      ? qsTr("You are not authorized. Please login.") : App.session.errorMessage
        successMessage: qsTr("Attendance marked successfully.")
    }
}
