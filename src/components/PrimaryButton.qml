import QtQuick
import Pellum

// The Material 3 elevated button, with the application's larger padding.
PillButton {
    containerColor: Theme.surfaceContainerLow
    elevation: 1
    leftPadding: Theme.elevatedButtonPaddingHorizontal
    rightPadding: Theme.elevatedButtonPaddingHorizontal
    topPadding: Theme.elevatedButtonPaddingVertical
    bottomPadding: Theme.elevatedButtonPaddingVertical
}
