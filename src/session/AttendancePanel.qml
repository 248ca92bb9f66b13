pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pellum

// The logged-in employee with the clock, today's attendance and the two attendance buttons. Both
// buttons ask for the same thing; the server decides whether it records a check-in or a check-out.
ColumnLayout {
    id: attendanceScreen

    objectName: "attendanceScreen"

    /// The session whose employee is shown.
    required property SessionController session

    /// Either attendance button was pressed.
    signal attendanceRequested

    spacing: 0

    // One half of the joined pill: rounded on its outer side only (the start of the line for the
    // first half, its end for the second). The pill's shared surface lies
    // beneath both halves; a half draws only its state layer, or the disabled tint.
    component PillHalf: PrimaryButton {
        id: pillHalf

        required property bool roundedAtStart
        readonly property bool roundedLeft: roundedAtStart !== LayoutMirroring.enabled

        fontPixelSize: 16

        // Qt 6.4 rounds all four corners or none: a wider rounded box, cut off on the inner side.
        background: Item {
            implicitWidth: 64
            implicitHeight: 40
            clip: true

            Rectangle {
                x: pillHalf.roundedLeft ? 0 : -radius
                width: parent.width + radius
                height: parent.height
                radius: 50
                color: pillHalf.enabled ? pillHalf.textColor : pillHalf.disabledContainerColor
                opacity: !pillHalf.enabled ? 1 : pillHalf.down ? 0.12
                       : pillHalf.hovered || pillHalf.visualFocus ? 0.08 : 0
            }
        }
    }

    ClockWidget {
        Layout.alignment: Qt.AlignHCenter
    }

    ThemedText {
        objectName: "employeeName"
        Layout.topMargin: Theme.spaceXL
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: Theme.headlineMedium
        text: attendanceScreen.session.employeeName
    }

    ThemedText {
        objectName: "employeeCodeLine"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: Theme.bodyMedium
        // An absent part shows as nothing; the separator stays so the line keeps its form.
        text: attendanceScreen.session.employeeCode + " - " + attendanceScreen.session.employeeDesignation
    }

    ThemedText {
        objectName: "todayAttendance"
        Layout.topMargin: Theme.spaceM
        Layout.fillWidth: true
        visible: text !== ""
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textStyle: Theme.bodyLarge
        text: attendanceScreen.session.todayAttendance.text
    }

    Item {
        objectName: "attendancePill"
        Layout.topMargin: Theme.spaceXL + Theme.spaceS
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: attendanceButtons.implicitWidth
        implicitHeight: attendanceButtons.implicitHeight

        ElevatedSurface {
            anchors.fill: parent
            radius: Math.min(50, height / 2)
            color: Theme.surfaceContainerLow
            elevation: 1
        }

        Row {
            id: attendanceButtons

            PillHalf {
                objectName: "checkInButton"
                text: qsTr("Check In")
                iconName: "login"
                roundedAtStart: true
                enabled: !attendanceScreen.session.checkedIn
                onClicked: attendanceScreen.attendanceRequested()
            }

            PillHalf {
                objectName: "checkOutButton"
                text: qsTr("Check Out")
                iconName: "logout"
                roundedAtStart: false
                textColor: Theme.error
                enabled: attendanceScreen.session.checkedIn
                onClicked: attendanceScreen.attendanceRequested()
            }
        }
    }
}
