import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Pellum

// A raised card with a spinner and what the application waits for. It does not centre itself:
// the screens that need it centred place it.
Item {
    id: indicator

    required property string text

    implicitWidth: row.implicitWidth + 2 * 20
    implicitHeight: row.implicitHeight + 2 * 20

    // Behind the content rather than around it, so that the spinning does not redraw the shadow.
    ElevatedSurface {
        anchors.fill: parent
        radius: 12
        color: Theme.surfaceContainerLow
        elevation: 20
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 16

        BusyIndicator {
            objectName: "waitingIndicatorSpinner"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 40
            implicitHeight: 40
            padding: 0
            running: true
            Material.accent: Theme.primary
            Accessible.role: Accessible.Animation
            Accessible.name: indicator.text
        }

        ThemedText {
            objectName: "waitingIndicatorText"
            anchors.verticalCenter: parent.verticalCenter
            textStyle: Theme.bodyMedium
            text: indicator.text
        }
    }
}
