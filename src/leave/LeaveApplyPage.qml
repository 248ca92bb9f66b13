pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Pellum

// The leave application form: two dates from the pickers and a reason. The form hears only the
// states the leave controller emits while it is shown: it waits once the application is under
// way, returns to the requests on success and comes back, entries kept, after a failure.
Item {
    id: leaveApplyScreen

    objectName: "leaveApplyScreen"

    /// True while the application is under way.
    property bool waiting: false

    function applyLeave() {
        // Only an empty reason is refused: a single space is a reason.
        if (reasonField.text.length === 0) {
            App.toasts.error("Please enter reason for leave.")
            return
        }
        App.leaveBloc().applyLeave(form.startDateTime(), form.endDateTime(), false, false, reasonField.text)
    }

    LeaveApplyForm {
        id: form
    }

    Connections {
        target: App.leaveBloc()

        function onStateChanged(state: var) {
            switch (state.type) {
            case "LeaveApplying":
                leaveApplyScreen.waiting = true
                break
            case "LeaveApplied":
                App.toasts.success("Leave applied successfully.")
                App.router.go("leave-requests")
                break
            case "LeaveError":
                App.toasts.error("Leave error: " + String(state.message))
                leaveApplyScreen.waiting = false
                break
            }
        }
    }

    // The gradient alone: the form uses the whole area, while the Back button and the footer keep
    // the place they have on the other screens.
    Backdrop {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            id: body

            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                id: formCard

                objectName: "leaveApplyForm"
                visible: !leaveApplyScreen.waiting
                anchors.centerIn: parent
                width: Math.min(400, body.width)
                height: Math.min(body.height, formColumn.implicitHeight + 2 * formColumn.padding)
                radius: 20
                color: Qt.rgba(1, 1, 1, 0.3)
                Accessible.role: Accessible.Form
                Accessible.name: "Apply for leave"

                Flickable {
                    id: formScroller

                    anchors.fill: parent
                    clip: true
                    contentWidth: width
                    contentHeight: formColumn.implicitHeight + 2 * formColumn.padding
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}

                    ColumnLayout {
                        id: formColumn

                        readonly property int padding: 20

                        x: padding
                        y: padding
                        width: formScroller.width - 2 * padding
                        spacing: 20

                        ThemedText {
                            objectName: "leaveApplyTitle"
                            Layout.fillWidth: true
                            Layout.topMargin: 10
                            Layout.bottomMargin: 10
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            textStyle: Theme.titleLarge
                            text: "Apply for leave"
                            Accessible.role: Accessible.Heading
                        }

                        DateField {
                            id: startDateField

                            objectName: "leaveStartDateField"
                            Layout.fillWidth: true
                            label: "Leave Start Date"
                            text: form.startText
                            focus: true
                            onOpenRequested: startPicker.open()
                        }

                        DateField {
                            id: endDateField

                            objectName: "leaveEndDateField"
                            Layout.fillWidth: true
                            label: "Leave End Date"
                            text: form.endText
                            onOpenRequested: endPicker.open()
                        }

                        ThemedText {
                            objectName: "leaveDayCount"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            textStyle: Theme.bodyLarge
                            text: "No. of Days: " + form.dayCount + " Day(s)"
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
                                label: "Reason"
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
                                    padding: 16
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
                                    Accessible.name: "Reason"
                                }
                            }
                        }

                        PrimaryButton {
                            id: applyButton

                            objectName: "applyButton"
                            Layout.fillWidth: true
                            text: "Apply"
                            iconName: "save"
                            KeyNavigation.backtab: reasonField
                            onClicked: leaveApplyScreen.applyLeave()
                        }
                    }
                }
            }

            Item {
                anchors.fill: parent
                visible: leaveApplyScreen.waiting

                WaitingIndicator {
                    anchors.centerIn: parent
                    text: "Please wait..."
                }
            }

            BackButton {
                anchors.left: parent.left
                anchors.leftMargin: 20
                anchors.bottom: parent.bottom
                onClicked: App.router.pop()
            }
        }

        Footer {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            Layout.bottomMargin: 20
        }
    }

    DatePickerDialog {
        id: startPicker

        firstDate: form.firstStartDate
        lastDate: form.lastStartDate
        onPicked: date => form.pickStartDate(date)
        onClosed: startDateField.forceActiveFocus()
    }

    DatePickerDialog {
        id: endPicker

        firstDate: form.firstEndDate
        lastDate: form.lastEndDate
        onPicked: date => form.pickEndDate(date)
        onClosed: endDateField.forceActiveFocus()
    }

    // The outlined border with its label: resting inside the field, or floating in a gap of the
    // top edge once the field has a value or the focus.
    component FieldOutline: Item {
        id: outline

        required property string label
        required property bool floating
        required property bool focused
        property real restingX: 16
        property real restingCentreY: height / 2

        readonly property real radius: Theme.textFieldRadius
        readonly property real stroke: focused ? 2 : 1
        readonly property real inset: stroke / 2
        readonly property real floatingScale: Theme.bodySmall.font.pixelSize / Theme.bodyLarge.font.pixelSize
        readonly property real gapStart: radius
        readonly property real gapEnd: floating ? gapStart + 4 + labelText.implicitWidth * floatingScale + 4
                                                : gapStart

        implicitWidth: 200
        implicitHeight: 56

        Shape {
            anchors.fill: parent
            // Shapes are drawn without antialiasing; multisampling smooths the rounded corners.
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: outline.focused ? Theme.primary : Theme.outline
                strokeWidth: outline.stroke
                fillColor: "transparent"
                startX: outline.gapEnd
                startY: outline.inset

                PathLine { x: outline.width - outline.radius; y: outline.inset }
                PathArc {
                    x: outline.width - outline.inset; y: outline.radius
                    radiusX: outline.radius - outline.inset; radiusY: outline.radius - outline.inset
                }
                PathLine { x: outline.width - outline.inset; y: outline.height - outline.radius }
                PathArc {
                    x: outline.width - outline.radius; y: outline.height - outline.inset
                    radiusX: outline.radius - outline.inset; radiusY: outline.radius - outline.inset
                }
                PathLine { x: outline.radius; y: outline.height - outline.inset }
                PathArc {
                    x: outline.inset; y: outline.height - outline.radius
                    radiusX: outline.radius - outline.inset; radiusY: outline.radius - outline.inset
                }
                PathLine { x: outline.inset; y: outline.radius }
                PathArc {
                    x: outline.radius; y: outline.inset
                    radiusX: outline.radius - outline.inset; radiusY: outline.radius - outline.inset
                }
                PathLine { x: outline.gapStart; y: outline.inset }
            }
        }

        Text {
            id: labelText

            x: outline.floating ? outline.gapStart + 4 : outline.restingX
            y: (outline.floating ? 0 : outline.restingCentreY) - height / 2
            transformOrigin: Item.Left
            scale: outline.floating ? outline.floatingScale : 1
            text: outline.label
            font.family: Theme.bodyLarge.font.family
            font.pixelSize: Theme.bodyLarge.font.pixelSize
            font.letterSpacing: Theme.bodyLarge.font.letterSpacing
            color: outline.focused ? Theme.primary : Theme.onSurfaceVariant
            // The field itself carries the label as its accessible name.
            Accessible.ignored: true

            Behavior on y { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
            Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }

    // A date shown in an outlined field with a calendar icon; only its picker changes it.
    component DateField: TextField {
        id: dateField

        required property string label

        /// A click, Enter or Space asks for the picker.
        signal openRequested

        readOnly: true
        selectByMouse: false
        leftPadding: 12 + 24 + 16
        rightPadding: 16
        topPadding: 16
        bottomPadding: 16
        font.family: Theme.bodyLarge.font.family
        font.pixelSize: Theme.bodyLarge.font.pixelSize
        font.letterSpacing: Theme.bodyLarge.font.letterSpacing
        color: Theme.onSurface
        Accessible.name: label
        Accessible.readOnly: true
        Accessible.onPressAction: dateField.openRequested()
        Keys.onReturnPressed: openRequested()
        Keys.onEnterPressed: openRequested()
        Keys.onSpacePressed: openRequested()

        background: FieldOutline {
            label: dateField.label
            floating: true
            focused: dateField.activeFocus
        }

        AppIcon {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            name: "event"
            color: Theme.onSurfaceVariant
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                dateField.forceActiveFocus()
                dateField.openRequested()
            }
        }
    }
}
