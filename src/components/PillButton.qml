import QtQuick
import Pellum

// What the application's buttons share: a fully rounded shape, a mixed-case label in the label-large
// style with an optional icon, and the Material 3 state layer (hover, focus, press). The kinds of
// button set the colours, the border, the elevation and the padding; a button may replace the label
// (`contentItem`, placed inside the padding) or the shape (`background`, inside the insets). A
// button that replaces the label sets bound paddings after it: set before, they make Qt 6.4 report
// a binding loop as fit() places the new label.
ButtonArea {
    id: control

    /// An icon of assets/icons by name, drawn before the label (after it with `iconAfter`).
    property string iconName
    property bool iconAfter: false
    /// Overrides the label style's size when above zero.
    property int fontPixelSize: 0
    property color textColor: Theme.primary
    property color containerColor: "transparent"
    property color borderColor: "transparent"
    /// The resting elevation; hovering lifts the button by one step more.
    property int elevation: 0

    property real padding: 0
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real topInset: 0
    property real bottomInset: 0
    property font font: Qt.font({
        family: Theme.labelLarge.font.family,
        weight: Theme.labelLarge.font.weight,
        letterSpacing: Theme.labelLarge.font.letterSpacing,
        pixelSize: fontPixelSize > 0 ? fontPixelSize : Theme.labelLarge.font.pixelSize
    })

    readonly property color disabledContentColor: Theme.disabledContent
    readonly property color disabledContainerColor: Theme.disabledContainer

    property Item contentItem: ButtonLabel {
        text: control.text
        iconName: control.iconName
        iconAfter: control.iconAfter
        color: control.enabled ? control.textColor : control.disabledContentColor
        font: control.font
    }

    property Item background: ElevatedSurface {
        implicitWidth: 64
        implicitHeight: 40
        radius: height / 2
        color: control.enabled || control.containerColor.a === 0 ? control.containerColor
                                                                 : control.disabledContainerColor
        border.width: control.borderColor.a > 0 ? 1 : 0
        border.color: control.enabled ? control.borderColor : control.disabledContainerColor
        elevation: !control.enabled || control.elevation === 0 ? 0
                 : control.hovered && !control.down ? control.elevation + 2 : control.elevation

        // State layer: the label colour at 8 % on hover or keyboard focus, 12 % while pressed.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: control.textColor
            opacity: !control.enabled ? 0 : control.down ? 0.12
                   : control.hovered || control.visualFocus ? 0.08 : 0
        }
    }

    readonly property real implicitContentWidth: contentItem ? contentItem.implicitWidth : 0
    readonly property real implicitContentHeight: contentItem ? contentItem.implicitHeight : 0
    readonly property real implicitBackgroundWidth: background ? background.implicitWidth : 0
    readonly property real implicitBackgroundHeight: background ? background.implicitHeight : 0

    // Puts the label inside the padding, or the shape inside the insets and beneath the label.
    function fit(item: Item, behind: bool) {
        if (!item)
            return
        item.parent = control
        item.z = behind ? -1 : 0
        item.x = Qt.binding(() => behind ? 0 : control.leftPadding)
        item.y = Qt.binding(() => behind ? control.topInset : control.topPadding)
        item.width = Qt.binding(() => behind ? control.width
                                             : Math.max(0, control.width - control.leftPadding - control.rightPadding))
        item.height = Qt.binding(() => behind ? control.height - control.topInset - control.bottomInset
                                              : Math.max(0, control.height - control.topPadding - control.bottomPadding))
    }

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    onContentItemChanged: fit(contentItem, false)
    onBackgroundChanged: fit(background, true)
    Component.onCompleted: {
        fit(background, true)
        fit(contentItem, false)
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
}
