import QtQuick
import Pellum

// The Material 3 text button: a label in the primary colour with no container, for secondary actions.
PillButton {
    leftPadding: 12
    rightPadding: iconName !== "" ? 16 : 12
    topPadding: 10
    bottomPadding: 10
}
