import QtQuick
import Pellum

// The Material 3 outlined button: no fill, a thin outline. Screens may widen its padding.
PillButton {
    borderColor: Theme.outline
    horizontalPadding: Theme.spaceXXL
    verticalPadding: Theme.spaceS
}
