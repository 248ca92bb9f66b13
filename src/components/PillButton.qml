import QtQuick
import QtQuick.Templates as T
import Pellum

// What the application's buttons share: a fully rounded shape, a mixed-case label in the label-large
// style with an optional icon, and the Material 3 state layer (hover, focus, press). The kinds of
// button set the colours, the border, the elevation and the padding.
T.Button {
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

    readonly property color disabledContentColor: Theme.disabledContent
    readonly property color disabledContainerColor: Theme.disabledContainer

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    spacing: 8
    font.family: Theme.labelLarge.font.family
    font.weight: Theme.labelLarge.font.weight
    font.letterSpacing: Theme.labelLarge.font.letterSpacing
    font.pixelSize: fontPixelSize > 0 ? fontPixelSize : Theme.labelLarge.font.pixelSize
    font.capitalization: Font.MixedCase
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
    // Space is handled by the button itself; Enter activates it too.
    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()

    contentItem: ButtonLabel {
        text: control.text
        iconName: control.iconName
        iconAfter: control.iconAfter
        color: control.enabled ? control.textColor : control.disabledContentColor
        font: control.font
    }

    background: ElevatedSurface {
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
}
