import QtQuick
import Pellum

// The Material 3 text button: a label in the primary colour with no container, for secondary actions.
// Drawn 40 high, it takes touches 48 high, as Material's touch target asks.
PillButton {
    leftPadding: Theme.spaceM
    rightPadding: iconName !== "" ? Theme.spaceL : Theme.spaceM
    topInset: Theme.spaceXXS
    bottomInset: Theme.spaceXXS
    topPadding: topInset + Theme.spaceS
    bottomPadding: bottomInset + Theme.spaceS
}
