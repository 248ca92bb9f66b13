import QtQuick
import Pellum

// The screen backdrop: primary fading into error from the top-left corner to the bottom-right one,
// both mostly transparent, with the screen's content laid over it 20 px from every edge.
Item {
    id: backdrop

    default property alias content: contentArea.data

    clip: true

    // A vertical gradient turned onto the diagonal: a square as long as the diagonal, centred,
    // covers the box whatever its proportions.
    Rectangle {
        readonly property real diagonal: Math.hypot(backdrop.width, backdrop.height)

        x: (backdrop.width - diagonal) / 2
        y: (backdrop.height - diagonal) / 2
        width: diagonal
        height: diagonal
        rotation: -Math.atan2(backdrop.width, backdrop.height) * 180 / Math.PI
        gradient: Gradient {
            GradientStop {
                position: 0.0
                color: Theme.backdropStart
            }
            GradientStop {
                position: 1.0
                color: Theme.backdropEnd
            }
        }
    }

    Item {
        id: contentArea

        anchors.fill: parent
        anchors.margins: Theme.spaceXL
    }
}
