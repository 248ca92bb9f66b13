pragma ComponentBehavior: Bound
import QtQuick
import Pellum

// The Material 3 outlined text field with the application's rounded corners: the hint inside,
// a thin outline at rest and a thicker primary one while focused.
FocusScope {
    id: field

    property alias text: input.text
    readonly property alias displayText: input.displayText
    property string placeholderText
    property alias font: input.font
    property alias echoMode: input.echoMode
    property alias passwordCharacter: input.passwordCharacter
    property alias inputMethodHints: input.inputMethodHints
    property alias horizontalAlignment: input.horizontalAlignment
    /// Off for a field whose text assistive technology must not read (a PIN); it then stands in the
    /// accessibility tree only through what wraps it.
    property bool exposedToAccessibility: true

    signal accepted()

    function clear() {
        input.clear()
    }

    implicitWidth: Math.max(200, input.implicitWidth)
    implicitHeight: Math.max(56, input.contentHeight + input.topPadding + input.bottomPadding)

    Rectangle {
        anchors.fill: parent
        radius: Theme.textFieldRadius
        color: "transparent"
        border.width: field.activeFocus ? 2 : 1
        border.color: !field.enabled ? Theme.disabledContainer
                    : field.activeFocus ? Theme.primary : Theme.outline
    }

    TextInput {
        id: input

        anchors.fill: parent
        focus: true
        leftPadding: Theme.spaceL
        rightPadding: Theme.spaceL
        topPadding: Theme.spaceL
        bottomPadding: Theme.spaceL
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        font.family: Theme.bodyLarge.font.family
        font.pixelSize: Theme.bodyLarge.font.pixelSize
        font.weight: Theme.bodyLarge.font.weight
        font.letterSpacing: Theme.bodyLarge.font.letterSpacing
        color: enabled ? Theme.onSurface : Theme.disabledContent
        selectionColor: Theme.primaryContainer
        selectedTextColor: Theme.onPrimaryContainer
        selectByMouse: true
        activeFocusOnTab: true
        onAccepted: field.accepted()
        Accessible.name: field.placeholderText
        Accessible.ignored: !field.exposedToAccessibility

        // The hint, while nothing is typed; a centred field hides it as soon as it has focus.
        Text {
            anchors.fill: parent
            anchors.leftMargin: input.leftPadding
            anchors.rightMargin: input.rightPadding
            text: field.placeholderText
            font: input.font
            color: Theme.onSurfaceVariant
            horizontalAlignment: input.horizontalAlignment
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            visible: input.length === 0 && input.preeditText === ""
                     && (!input.activeFocus || input.horizontalAlignment !== TextInput.AlignHCenter)
            Accessible.ignored: true
        }

        cursorDelegate: Rectangle {
            width: 2
            color: Theme.primary
            visible: input.cursorVisible && input.selectionStart === input.selectionEnd
        }
    }
}
