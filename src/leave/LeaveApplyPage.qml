pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellum

// The leave application form: two dates from the pickers and a reason. The form hears only the
// outcome of its own application: it waits from the press of "Apply" until that outcome, returns
// to the requests on success and comes back, entries kept, after a failure.
EmployeePage {
    id: leaveApplyScreen

    objectName: "leaveApplyScreen"
    besideWidth: Theme.contentWidth
    // The form uses the whole area, while the Back button and the footer keep the place they have
    // on the other screens.
    edgeToEdge: true
    onBackAsked: App.router.pop()
    // The one page with Qt Quick Controls (its fields): the application's colours for their cursor,
    // selection and text.
    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.onSurface

    /// True from the press of "Apply" until the application's outcome.
    property bool waiting: false

    function applyLeave() {
        if (form.problem.length > 0) {
            App.toasts.error(form.problem)
            return
        }
        waiting = true
        App.leave.apply(form)
    }

    LeaveApplyForm {
        id: form

        reason: reasonField.text
    }

    Connections {
        target: App.leave
        enabled: leaveApplyScreen.waiting

        function onApplied() {
            App.toasts.success(qsTr("Leave applied successfully."))
            App.router.go(Router.LeaveRequests)
        }
        function onApplicationFailed(message: string) {
            App.toasts.error(qsTr("Leave error: %1").arg(message))
            leaveApplyScreen.waiting = false
        }
    }

    Rectangle {
        id: formCard

        objectName: "leaveApplyForm"
        visible: !leaveApplyScreen.waiting
        // Centred in what the Back button leaves free.
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -leaveApplyScreen.backClearance / 2
        width: Math.min(Theme.contentWidth, parent.width)
        height: Math.min(parent.height - leaveApplyScreen.backClearance,
                         formColumn.implicitHeight + 2 * formColumn.padding)
        radius: Theme.radiusXL
        color: Theme.translucentSurfaceHigh
        Accessible.role: Accessible.Form
        Accessible.name: qsTr("Apply for leave")

        Flickable {
            id: formScroller

            anchors.fill: parent
            clip: true
            contentWidth: width
            contentHeight: formColumn.implicitHeight + 2 * formColumn.padding
            boundsBehavior: Flickable.StopAtBounds
            FlickableScrollBar {
                flickable: formScroller
            }

            ColumnLayout {
                id: formColumn

                readonly property int padding: Theme.spaceXL

                x: padding
                y: padding
                width: formScroller.width - 2 * padding
                spacing: Theme.spaceXL

                ThemedText {
                    objectName: "leaveApplyTitle"
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.spaceS
                    Layout.bottomMargin: Theme.spaceS
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textStyle: Theme.titleLarge
                    text: qsTr("Apply for leave")
                    Accessible.role: Accessible.Heading
                }

                DateField {
                    id: startDateField

                    objectName: "leaveStartDateField"
                    Layout.fillWidth: true
                    label: qsTr("Leave Start Date")
                    text: form.startText
                    focus: true
                    onOpenRequested: startPicker.open()
                }

                DateField {
                    id: endDateField

                    objectName: "leaveEndDateField"
                    Layout.fillWidth: true
                    label: qsTr("Leave End Date")
                    text: form.endText
                    onOpenRequested: endPicker.open()
                }

                ThemedText {
                    objectName: "leaveDayCount"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    textStyle: Theme.bodyLarge
                    text: qsTr("No. of Days: %n Day(s)", "", form.dayCount)
                }

                Item {
                    id: reasonBox

                    // Three lines at least, ten at most; the text scrolls beyond.
                    readonly property real verticalPadding: reasonField.topPadding + reasonField.bottomPadding

                    Layout.fillWidth: true
                    implicitHeight: Math.min(Math.max(reasonField.implicitHeight,
                                                      3 * reasonMetrics.lineSpacing + verticalPadding),
                                             10 * reasonMetrics.lineSpacing + verticalPadding)

                    FontMetrics {
                        id: reasonMetrics

                        font: reasonField.font
                    }

                    FieldOutline {
                        anchors.fill: parent
                        label: qsTr("Reason")
                        // Like a hint, the resting label stands on the first line.
                        floating: reasonField.activeFocus || reasonField.text.length > 0
                        focused: reasonField.activeFocus
                        restingX: reasonField.leftPadding
                        restingCentreY: reasonField.topPadding + reasonMetrics.lineSpacing / 2
                    }

                    ScrollView {
                        anchors.fill: parent

                        TextArea {
                            id: reasonField

                            objectName: "leaveReasonField"
                            padding: Theme.spaceL
                            wrapMode: TextArea.Wrap
                            font.family: Theme.bodyLarge.font.family
                            font.pixelSize: Theme.bodyLarge.font.pixelSize
                            font.letterSpacing: Theme.bodyLarge.font.letterSpacing
                            color: Theme.onSurface
                            selectionColor: Theme.primaryContainer
                            selectedTextColor: Theme.onPrimaryContainer
                            background: null
                            KeyNavigation.tab: applyButton
                            KeyNavigation.backtab: endDateField
                            Accessible.name: qsTr("Reason")
                        }
                    }
                }

                PrimaryButton {
                    id: applyButton

                    objectName: "applyButton"
                    Layout.fillWidth: true
                    text: qsTr("Apply")
                    iconName: "save"
                    KeyNavigation.backtab: reasonField
                    onClicked: leaveApplyScreen.applyLeave()
                }
            }
        }
    }

    WaitingIndicator {
        anchors.centerIn: parent
        visible: leaveApplyScreen.waiting
        text: qsTr("Please wait...")
    }

    // Qt 6.4's qmllint knows no QDate: the form's dates are marked "qmllint disable type".
    DatePickerDialog {
        id: startPicker

        firstDate: form.firstStartDate // qmllint disable type
        lastDate: form.lastStartDate // qmllint disable type
        onPicked: date => form.pickStartDate(date)
        onClosed: startDateField.forceActiveFocus()
    }

    DatePickerDialog {
        id: endPicker

        firstDate: form.firstEndDate // qmllint disable type
        lastDate: form.lastEndDate // qmllint disable type
        onPicked: date => form.pickEndDate(date)
        onClosed: endDateField.forceActiveFocus()
    }
}
