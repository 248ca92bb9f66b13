pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellum

// A modal Material 3 date picker limited to the days from `firstDate` to `lastDate`. It opens on
// the month of the first day with nothing selected; a click selects a day and "OK" hands it on.
// "Cancel", Escape and a press outside hand on nothing. Keyboard: arrows and Page Up/Down move,
// Enter or Space selects, Tab reaches the buttons. The days and the cursor come from
// CalendarMonthModel; this file draws them and forwards the input.
// Qt 6.4's qmllint knows neither QDate nor QLocale: the lines that pass them on are marked
// "qmllint disable type".
Dialog {
    id: picker

    /// The first and the last day that can be picked, as dates from C++ or from QML.
    required property var firstDate
    required property var lastDate

    /// The day picked, at UTC midnight (which C++ reads as that very day in every time zone).
    signal picked(date date)

    /// Shows the keyboard's cursor once a key has moved it.
    property bool keyboardUsed: false

    function moveCursorByDays(days) {
        keyboardUsed = true
        calendar.moveCursorByDays(days)
    }
    function moveCursorByMonths(months) {
        keyboardUsed = true
        calendar.moveCursorByMonths(months)
    }
    function confirm() {
        if (!calendar.hasSelection)
            return
        picked(calendar.selectedDate) // qmllint disable type
        accept()
    }

    CalendarMonthModel {
        id: calendar

        firstDate: picker.firstDate // qmllint disable type
        lastDate: picker.lastDate // qmllint disable type
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    title: qsTr("Select date")
    // A popup takes its style from the window, which sets none: the application's colours are set here.
    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.surfaceContainerHigh
    Material.foreground: Theme.onSurface
    font.family: Theme.bodyMedium.font.family

    onAboutToShow: {
        keyboardUsed = false
        calendar.reset()
        days.forceActiveFocus()
    }

    background: ElevatedSurface {
        radius: Theme.radiusXXL
        color: Theme.surfaceContainerHigh
        elevation: 6
    }

    // The stock header and footer paint square corners; everything lives in the content instead.
    header: null
    footer: null

    // Kept inside the window; on a window too low for the whole picker, its content scrolls.
    margins: Theme.spaceXS

    // The content is the picker's own, never a style's, so naming its parts (`days`) costs nothing.
    contentItem: Flickable { // qmllint disable deferred-property-id
        id: pickerScroller

        /// True once the picker has finished opening.
        readonly property bool opened: picker.opened

        objectName: "datePicker"
        implicitWidth: pickerColumn.implicitWidth
        implicitHeight: pickerColumn.implicitHeight
        contentWidth: width
        contentHeight: pickerColumn.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        FlickableScrollBar {
            flickable: pickerScroller
        }

        ColumnLayout {
            id: pickerColumn

            width: parent.width
            height: implicitHeight
            spacing: 0

            // Header: what the picker is for and the day it would give.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceXXL
                Layout.rightMargin: Theme.spaceM
                Layout.topMargin: Theme.spaceL
                Layout.bottomMargin: Theme.spaceM
                spacing: Theme.spaceXL

                ThemedText {
                    textStyle: Theme.labelLarge
                    color: Theme.onSurfaceVariant
                    text: qsTr("Select date")
                }

                ThemedText {
                    objectName: "datePickerHeadline"
                    textStyle: Theme.headlineLarge
                    color: calendar.hasSelection ? Theme.onSurface : Theme.onSurfaceVariant
                    text: calendar.headline
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.outlineVariant
            }

            // Month and year, with the arrows that stay inside the months of the range.
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceXXL
                Layout.rightMargin: Theme.spaceM
                Layout.topMargin: Theme.spaceXXS
                implicitHeight: 52
                spacing: 0

                ThemedText {
                    objectName: "datePickerMonth"
                    Layout.fillWidth: true
                    textStyle: Theme.titleSmall
                    color: Theme.onSurfaceVariant
                    text: calendar.title
                }

                MonthButton {
                    objectName: "datePickerPreviousMonth"
                    iconName: "chevron_left"
                    text: qsTr("Previous month")
                    enabled: calendar.hasPreviousMonth
                    onClicked: calendar.showOtherMonth(-1)
                }

                MonthButton {
                    objectName: "datePickerNextMonth"
                    iconName: "chevron_right"
                    text: qsTr("Next month")
                    enabled: calendar.hasNextMonth
                    onClicked: calendar.showOtherMonth(1)
                }
            }

            DayOfWeekRow {
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                Layout.leftMargin: Theme.spaceM
                Layout.rightMargin: Theme.spaceM
                // Seven columns; their order and names come from the model, as the grid's do.
                locale: Qt.locale("en_US") // qmllint disable type
                padding: 0
                spacing: 0
                delegate: ThemedText {
                    required property int index

                    horizontalAlignment: Text.AlignHCenter
                    textStyle: Theme.bodyLarge
                    text: calendar.weekdayInitials[index]
                    Accessible.name: calendar.weekdayNames[index]
                }
            }

            // A control rather than a bare grid, for its visual focus (focus gained by Tab).
            Control {
                id: days

                objectName: "datePickerDays"
                // Six weeks of 48 x 48 cells, whatever the month.
                Layout.preferredWidth: 7 * 48
                Layout.preferredHeight: 6 * 48
                Layout.fillWidth: true
                Layout.leftMargin: Theme.spaceM
                Layout.rightMargin: Theme.spaceM
                Layout.topMargin: Theme.spaceXXS
                padding: 0
                focus: true
                activeFocusOnTab: true
                Accessible.role: Accessible.Table
                Accessible.name: calendar.title

                Keys.onLeftPressed: picker.moveCursorByDays(-1)
                Keys.onRightPressed: picker.moveCursorByDays(1)
                Keys.onUpPressed: picker.moveCursorByDays(-7)
                Keys.onDownPressed: picker.moveCursorByDays(7)
                Keys.onPressed: event => {
                    if (event.key === Qt.Key_PageUp)
                        picker.moveCursorByMonths(-1)
                    else if (event.key === Qt.Key_PageDown)
                        picker.moveCursorByMonths(1)
                    else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                        // A second press on the selected day confirms it.
                        if (calendar.cursorOnSelection)
                            picker.confirm()
                        else
                            calendar.selectCursor()
                    } else
                        return
                    event.accepted = true
                }

                contentItem: Grid {
                    columns: 7

                    Repeater {
                        model: calendar

                        DayCell {
                            width: days.availableWidth / 7
                            height: days.availableHeight / 6
                        }
                    }
                }
            }

            // The actions, at the end as Material dialogs place them.
            RowLayout {
                Layout.alignment: Qt.AlignRight
                Layout.margins: Theme.spaceM
                Layout.topMargin: Theme.spaceXS
                spacing: Theme.spaceXS

                AppTextButton {
                    objectName: "datePickerCancel"
                    text: qsTr("Cancel")
                    onClicked: picker.reject()
                }

                AppTextButton {
                    objectName: "datePickerOk"
                    text: qsTr("OK")
                    enabled: calendar.hasSelection
                    onClicked: picker.confirm()
                }
            }
        }
    }

    component MonthButton: PillButton {
        id: monthButton

        implicitWidth: 48
        implicitHeight: 48
        padding: Theme.spaceM
        textColor: Theme.onSurfaceVariant
        contentItem: AppIcon {
            name: monthButton.iconName
            size: 24
            color: monthButton.enabled ? monthButton.textColor : monthButton.disabledContentColor
        }
    }

    component DayCell: PillButton {
        id: cell

        required property int index
        required property string day
        required property bool inShownMonth
        required property bool pickable
        required property bool today
        required property bool selected
        required property bool atCursor
        required property string accessibleName

        readonly property bool cursor: atCursor && days.activeFocus && (picker.keyboardUsed || days.visualFocus)

        objectName: "datePickerDay"
        // Days of the neighbouring months keep their place in the grid but are not shown: an
        // invisible item would lose its place in the Grid and move every day off its weekday.
        opacity: inShownMonth ? 1 : 0
        enabled: pickable && inShownMonth
        Accessible.ignored: !inShownMonth
        implicitWidth: 48
        implicitHeight: 48
        activeFocusOnTab: false
        padding: Theme.spaceXXS
        text: day
        textColor: selected ? Theme.onPrimary : today ? Theme.primary : Theme.onSurface
        Accessible.name: accessibleName
        Accessible.selected: selected

        onClicked: calendar.selectAt(index)
        onDoubleClicked: {
            calendar.selectAt(index)
            picker.confirm()
        }
        onHoveredChanged: calendar.setHoveredAt(index, hovered)

        contentItem: Text {
            text: cell.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: Theme.bodyLarge.font.family
            font.pixelSize: Theme.bodyLarge.font.pixelSize
            color: cell.enabled ? cell.textColor : cell.disabledContentColor
            Accessible.ignored: true
        }

        background: Item {
            implicitWidth: 40
            implicitHeight: 40

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: width / 2
                color: cell.selected ? Theme.primary : "transparent"
                border.width: cell.today && !cell.selected ? 1 : cell.cursor ? 2 : 0
                border.color: cell.cursor ? Theme.onSurface : Theme.primary

                // State layer.
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: cell.selected ? Theme.onPrimary : Theme.onSurface
                    opacity: !cell.enabled ? 0 : cell.down ? 0.12 : cell.hovered ? 0.08 : 0
                }
            }
        }
    }
}
