import QtQuick
import QtQuick.Controls
import Pellum

// The Material 3 outlined text field with the application's rounded corners: the hint inside,
// a thin outline at rest and a thicker primary one while focused.
TextField {
    id: field

    leftPadding: 16
    rightPadding: 16
    topPadding: 16
    bottomPadding: 16
    font.family: Theme.bodyLarge.font.family
    font.pixelSize: Theme.bodyLarge.font.pixelSize
    font.weight: Theme.bodyLarge.font.weight
    font.letterSpacing: Theme.bodyLarge.font.letterSpacing
    color: enabled ? Theme.onSurface : Theme.disabledContent
    placeholderTextColor: Theme.onSurfaceVariant
    selectionColor: Theme.primaryContainer
    selectedTextColor: Theme.onPrimaryContainer

    Accessible.name: placeholderText

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 56
        radius: Theme.textFieldRadius
        color: "transparent"
        border.width: field.activeFocus ? 2 : 1
        border.color: !field.enabled ? Theme.disabledContainer
                    : field.activeFocus ? Theme.primary : Theme.outline
    }
}
