import QtQuick
import Pellum

// The Material 3 text button: a label in the primary colour with no container, for secondary actions.
// Drawn 40 high, it takes touches 48 high, as Material's touch target asks.
PillButton {
    leftPadding: 12
    rightPadding: iconName !== "" ? 16 : 12
    topInset: 4
    bottomInset: 4
    topPadding: 4 + 10
    bottomPadding: 4 + 10
}
