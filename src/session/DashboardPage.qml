// Not "pragma ComponentBehavior: Bound": a Loader of Qt 6.4 refuses to build a bound Component.
import QtQuick
import QtQuick.Layouts
import Pellum

// The logged-in employee's screen. It owns no state: it redraws from the session's current
// status, whatever screen caused the change.
Item {
    id: dashboardScreen

    objectName: "dashboardScreen"

    Backdrop {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                id: contentArea

                Layout.fillWidth: true
                Layout.fillHeight: true

                // Made with the screen, whatever the status, and shown while logged in: a screen
                // made while a login's answer is awaited then only has to show it.
                Flickable {
                    id: loadedScroller

                    anchors.fill: parent
                    anchors.bottomMargin: dashboardBackButton.clearance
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
                        spacing: 40

                        AttendancePanel {
                            width: parent.width
                            session: App.session
                            onAttendanceRequested: App.session.markAttendance()
                        }

                        Item {
                            width: 1
                            height: 20
                        }

                        // Side by side where the window is wide enough for both, else one above the
                        // other.
                        Grid {
                            anchors.horizontalCenter: parent.horizontalCenter
                            columns: announcementsButton.implicitWidth + spacing
                                     + leaveApplicationButton.implicitWidth <= loadedScroller.width ? 2 : 1
                            spacing: 10
                            horizontalItemAlignment: Grid.AlignHCenter

                            OutlinedButtonM3 {
                                id: announcementsButton

                                objectName: "announcementsButton"
                                text: qsTr("Announcements")
                                iconName: "notifications_active"
                                horizontalPadding: 40
                                verticalPadding: 20
                                onClicked: App.router.push(Router.Announcements)
                            }

                            OutlinedButtonM3 {
                                id: leaveApplicationButton

                                objectName: "leaveApplicationButton"
                                text: qsTr("Leave Application")
                                iconName: "calendar_month"
                                horizontalPadding: 40
                                verticalPadding: 20
                                onClicked: App.router.push(Router.LeaveRequests)
                            }
                        }
                    }
                }

                Loader {
                    id: stateContent

                    anchors.fill: parent
                    anchors.bottomMargin: dashboardBackButton.clearance
                    sourceComponent: {
                        switch (App.session.status) {
                        case SessionController.AttendanceMarked:
                            return markedContent
                        case SessionController.LoggedOut:
                            return unauthenticatedContent
                        case SessionController.Error:
                            return errorContent
                        case SessionController.Loading:
                            return loadingContent
                        case SessionController.MarkingAttendance:
                            return markingContent
                        default:
                            return null
                        }
                    }
                }

                // Extended floating button, over the content: ends the session and returns to the
                // login screen at once; that screen shows the logout's progress and any failure.
                BackButton {
                    id: dashboardBackButton

                    objectName: "dashboardBackButton"
                    besideWidth: Theme.contentWidth
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    onClicked: {
                        App.session.logout()
                        App.router.pop()
                    }
                }
            }

            Footer {
                Layout.fillWidth: true
                onDeviceInfoAsked: App.router.push(Router.DeviceInfo)
            }
        }
    }

    Component {
        id: markedContent

        SuccessMessage {
            text: qsTr("Attendance marked successfully.")
            onGoHomeAsked: App.router.go(Router.Home)
        }
    }

    Component {
        id: unauthenticatedContent

        ErrorMessage {
            text: qsTr("You are not authorized. Please login.")
            onGoHomeAsked: App.router.go(Router.Home)
        }
    }

    Component {
        id: errorContent

        ErrorMessage {
            text: App.session.errorMessage
            onGoHomeAsked: App.router.go(Router.Home)
        }
    }

    Component {
        id: loadingContent

        Item {
            WaitingIndicator {
                anchors.centerIn: parent
                text: qsTr("Loading your details...")
            }
        }
    }

    Component {
        id: markingContent

        Item {
            WaitingIndicator {
                anchors.centerIn: parent
                text: qsTr("Marking attendance...")
            }
        }
    }
}
