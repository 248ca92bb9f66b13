import QtQuick
import Pellum

// A raised card with a spinner and what the application waits for. It does not centre itself:
// the screens that need it centred place it.
Item {
    id: indicator

    required property string text

    implicitWidth: row.implicitWidth + 2 * Theme.spaceXL
    implicitHeight: row.implicitHeight + 2 * Theme.spaceXL

    // Behind the content rather than around it, so that the spinning does not redraw the shadow.
    ElevatedSurface {
        anchors.fill: parent
        radius: Theme.radiusM
        color: Theme.surfaceContainerLow
        elevation: 20
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spaceL

        ProgressArc {
            objectName: "waitingIndicatorSpinner"
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            color: Theme.primary
            Accessible.role: Accessible.Animation
            Accessible.name: indicator.text

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1333
                loops: Animation.Infinite
                running: indicator.visible
            }
        }

        ThemedText {
            objectName: "waitingIndicatorText"
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Theme.bodyMedium
            text: indicator.text
        }
    }
}
