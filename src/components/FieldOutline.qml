import QtQuick
import Pellum

// The outlined border with its label: resting inside the field, or floating in a gap of the
// top edge once the field has a value or the focus.
Item {
    id: outline

    required property string label
    required property bool floating
    required property bool focused
    property real restingX: Theme.spaceL
    property real restingCentreY: height / 2

    readonly property real radius: Theme.textFieldRadius
    readonly property real stroke: focused ? 2 : 1
    readonly property real floatingScale: Theme.bodySmall.font.pixelSize / Theme.bodyLarge.font.pixelSize
    readonly property real gapStart: radius
    readonly property real gapEnd: floating ? gapStart + Theme.spaceXXS + labelText.implicitWidth * floatingScale
                                              + Theme.spaceXXS
                                            : gapStart

    implicitWidth: 200
    implicitHeight: 56

    GappedOutline {
        objectName: "fieldOutlineStroke"
        anchors.fill: parent
        color: outline.focused ? Theme.primary : Theme.outline
        strokeWidth: outline.stroke
        radius: outline.radius
        gapStart: outline.LayoutMirroring.enabled ? width - outline.gapEnd : outline.gapStart
        gapEnd: outline.LayoutMirroring.enabled ? width - outline.gapStart : outline.gapEnd
    }

    Text {
        id: labelText

        objectName: "fieldLabel"
        // From the start of the line: the right edge in a page laid out right to left.
        readonly property real startX: outline.floating ? outline.gapStart + Theme.spaceXXS : outline.restingX

        x: outline.LayoutMirroring.enabled ? outline.width - startX - width : startX
        y: (outline.floating ? 0 : outline.restingCentreY) - height / 2
        transformOrigin: outline.LayoutMirroring.enabled ? Item.Right : Item.Left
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
