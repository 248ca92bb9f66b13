// Not bound: MonthGrid gives each day cell a context property of its own, which Qt 6.4.2
// refuses on a bound component's context (one warning per cell).
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Pellum

// A modal Material 3 date picker limited to the days from `firstDate` to `lastDate`. It opens on
// the month of the first day with nothing selected; a click selects a day and "OK" hands it on.
// "Cancel", Escape and a press outside hand on nothing. Keyboard: arrows and Page Up/Down move,
// Enter or Space selects, Tab reaches the buttons.
Dialog {
    id: picker

    /// The first and the last day that can be picked, as dates from C++ or from QML.
    required property var firstDate
    required property var lastDate

    /// The day picked, at UTC midnight (which C++ reads as that very day in every time zone).
    signal picked(date date)

    // Days are handled as yyyymmdd numbers (month from 1), free of time zones; 0 is no day.
    property int selectedKey: 0
    property int hoveredKey: 0
    property int cursorKey: 0
    /// Shows the keyboard's cursor once a key has moved it.
    property bool keyboardUsed: false
    property int shownYear: 2000
    property int shownMonth: 0

    readonly property int firstKey: keyOf(firstDate)
    readonly property int lastKey: keyOf(lastDate)
    readonly property int shownMonthKey: shownYear * 100 + shownMonth + 1
    readonly property var usLocale: Qt.locale("en_US")

    // A QDate reaches QML as UTC midnight; a date made in QML at local midnight. Either way the
    // calendar day it names.
    function keyOf(date) {
        if (!date)
            return 0
        const d = new Date(date)
        if (isNaN(d.getTime()))
            return 0
        const utcMidnight = d.getUTCHours() === 0 && d.getUTCMinutes() === 0 && d.getUTCSeconds() === 0
                          && d.getUTCMilliseconds() === 0
        return utcMidnight ? makeKey(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate())
                           : makeKey(d.getFullYear(), d.getMonth(), d.getDate())
    }
    function makeKey(year, month, day) {
        return year * 10000 + (month + 1) * 100 + day
    }
    function yearOf(key) { return Math.floor(key / 10000) }
    function monthOf(key) { return Math.floor(key / 100) % 100 - 1 }
    function dayOf(key) { return key % 100 }
    function inRange(key) { return key >= firstKey && key <= lastKey }
    function addDays(key, days) {
        const d = new Date(Date.UTC(yearOf(key), monthOf(key), dayOf(key) + days))
        return makeKey(d.getUTCFullYear(), d.getUTCMonth(), d.getUTCDate())
    }
    function headlineOf(key) {
        return new Date(yearOf(key), monthOf(key), dayOf(key)).toLocaleDateString(usLocale, "ddd, MMM d")
    }

    function showMonthOf(key) {
        shownYear = yearOf(key)
        shownMonth = monthOf(key)
    }
    function showOtherMonth(step) {
        const month = shownMonth + step
        const key = makeKey(shownYear + Math.floor(month / 12), (month + 12) % 12, 1)
        if (Math.floor(key / 100) < Math.floor(firstKey / 100) || Math.floor(key / 100) > Math.floor(lastKey / 100))
            return
        showMonthOf(key)
    }
    function moveCursorTo(key) {
        keyboardUsed = true
        cursorKey = Math.min(lastKey, Math.max(firstKey, key))
        showMonthOf(cursorKey)
    }
    function moveCursor(days) {
        moveCursorTo(addDays(cursorKey, days))
    }
    // The same day of another month, or that month's last day when it is shorter.
    function moveCursorMonths(step) {
        const month = monthOf(cursorKey) + step
        const year = yearOf(cursorKey) + Math.floor(month / 12)
        const shown = (month % 12 + 12) % 12
        const length = new Date(Date.UTC(year, shown + 1, 0)).getUTCDate()
        moveCursorTo(makeKey(year, shown, Math.min(dayOf(cursorKey), length)))
    }
    function select(key) {
        if (inRange(key)) {
            selectedKey = key
            cursorKey = key
        }
    }
    function confirm() {
        if (selectedKey === 0)
            return
        picked(new Date(Date.UTC(yearOf(selectedKey), monthOf(selectedKey), dayOf(selectedKey))))
        accept()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    title: "Select date"
    Material.background: Theme.surfaceContainerHigh

    onAboutToShow: {
        selectedKey = 0
        hoveredKey = 0
        keyboardUsed = false
        cursorKey = firstKey
        showMonthOf(firstKey)
        days.forceActiveFocus()
    }

    background: ElevatedSurface {
        radius: 28
        color: Theme.surfaceContainerHigh
        elevation: 6
    }

    // The stock header and footer paint square corners; everything lives in the content instead.
    header: null
    footer: null

    contentItem: ColumnLayout {
        /// True once the picker has finished opening.
        readonly property bool opened: picker.opened

        objectName: "datePicker"
        spacing: 0

        // Header: what the picker is for and the day it would give.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 12
            Layout.topMargin: 16
            Layout.bottomMargin: 12
            spacing: 20

            ThemedText {
                textStyle: Theme.labelLarge
                color: Theme.onSurfaceVariant
                text: "Select date"
            }

            ThemedText {
                objectName: "datePickerHeadline"
                textStyle: Theme.headlineLarge
                color: picker.selectedKey !== 0 ? Theme.onSurface : Theme.onSurfaceVariant
                text: picker.selectedKey !== 0 ? picker.headlineOf(picker.selectedKey)
                    : picker.hoveredKey !== 0 ? picker.headlineOf(picker.hoveredKey) : "\u2014"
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
            Layout.leftMargin: 24
            Layout.rightMargin: 12
            Layout.topMargin: 4
            implicitHeight: 52
            spacing: 0

            ThemedText {
                objectName: "datePickerMonth"
                Layout.fillWidth: true
                textStyle: Theme.titleSmall
                color: Theme.onSurfaceVariant
                text: picker.usLocale.standaloneMonthName(picker.shownMonth) + " " + picker.shownYear
            }

            MonthButton {
                objectName: "datePickerPreviousMonth"
                iconName: "chevron_left"
                text: "Previous month"
                enabled: picker.shownMonthKey > Math.floor(picker.firstKey / 100)
                onClicked: picker.showOtherMonth(-1)
            }

            MonthButton {
                objectName: "datePickerNextMonth"
                iconName: "chevron_right"
                text: "Next month"
                enabled: picker.shownMonthKey < Math.floor(picker.lastKey / 100)
                onClicked: picker.showOtherMonth(1)
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            locale: picker.usLocale
            padding: 0
            spacing: 0
            delegate: ThemedText {
                required property string narrowName
                required property string longName

                horizontalAlignment: Text.AlignHCenter
                textStyle: Theme.bodyLarge
                text: narrowName
                Accessible.name: longName
            }
        }

        MonthGrid {
            id: days

            objectName: "datePickerDays"
            // Six weeks of 48 x 48 cells, whatever the month.
            Layout.preferredWidth: 7 * 48
            Layout.preferredHeight: 6 * 48
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.topMargin: 4
            locale: picker.usLocale
            year: picker.shownYear
            month: picker.shownMonth
            padding: 0
            spacing: 0
            focus: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Table
            Accessible.name: picker.usLocale.standaloneMonthName(picker.shownMonth) + " " + picker.shownYear

            Keys.onLeftPressed: picker.moveCursor(-1)
            Keys.onRightPressed: picker.moveCursor(1)
            Keys.onUpPressed: picker.moveCursor(-7)
            Keys.onDownPressed: picker.moveCursor(7)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_PageUp)
                    picker.moveCursorMonths(-1)
                else if (event.key === Qt.Key_PageDown)
                    picker.moveCursorMonths(1)
                else if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                    // A second press on the selected day confirms it.
                    if (picker.selectedKey === picker.cursorKey)
                        picker.confirm()
                    else
                        picker.select(picker.cursorKey)
                } else
                    return
                event.accepted = true
            }

            delegate: DayCell {}
        }

        // The actions, at the end as Material dialogs place them.
        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.margins: 12
            Layout.topMargin: 8
            spacing: 8

            AppTextButton {
                id: cancelButton

                objectName: "datePickerCancel"
                text: "Cancel"
                onClicked: picker.reject()
            }

            AppTextButton {
                objectName: "datePickerOk"
                text: "OK"
                enabled: picker.selectedKey !== 0
                onClicked: picker.confirm()
            }
        }
    }

    component MonthButton: PillButton {
        id: monthButton

        implicitWidth: 48
        implicitHeight: 48
        padding: 12
        textColor: Theme.onSurfaceVariant
        contentItem: AppIcon {
            name: monthButton.iconName
            size: 24
            color: monthButton.enabled ? monthButton.textColor : monthButton.disabledContentColor
        }
    }

    component DayCell: PillButton {
        id: cell

        required property int day
        required property int month
        required property int year
        required property bool today

        readonly property int key: picker.makeKey(year, month, day)
        readonly property date dayDate: new Date(year, month, day)
        readonly property bool selected: key === picker.selectedKey
        readonly property bool cursor: key === picker.cursorKey && days.activeFocus
                                       && (picker.keyboardUsed || days.visualFocus)

        objectName: "datePickerDay"
        // Days of the neighbouring months keep their place in the grid but are not shown.
        visible: month === picker.shownMonth
        enabled: picker.inRange(key)
        implicitWidth: 48
        implicitHeight: 48
        focusPolicy: Qt.NoFocus
        padding: 4
        text: day
        textColor: selected ? Theme.onPrimary : today ? Theme.primary : Theme.onSurface
        Accessible.name: new Date(year, month, day).toLocaleDateString(picker.usLocale, "dddd, MMMM d, yyyy")
        Accessible.selected: selected

        onClicked: picker.select(key)
        onDoubleClicked: {
            picker.select(key)
            picker.confirm()
        }
        onHoveredChanged: {
            if (hovered)
                picker.hoveredKey = key
            else if (picker.hoveredKey === key)
                picker.hoveredKey = 0
        }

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
                radius: 20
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
