import QtQuick
import Pellum

// The live date and time on a flat card tinted white; only the two lines change.
Rectangle {
    implicitWidth: lines.implicitWidth + 2 * 16
    implicitHeight: lines.implicitHeight + 2 * 12
    radius: 12
    color: Theme.translucentSurface

    Column {
        id: lines

        anchors.centerIn: parent

        ThemedText {
            objectName: "clockDate"
            anchors.horizontalCenter: parent.horizontalCenter
            textStyle: Theme.bodyLarge
            text: Clock.dateText
        }

        ThemedText {
            objectName: "clockTime"
            anchors.horizontalCenter: parent.horizontalCenter
            textStyle: Theme.headlineSmall
            text: Clock.timeText
        }
    }
}
