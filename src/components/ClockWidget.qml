import QtQuick
import Pellum

// The live date and time on a flat card tinted white. Each tick reads the time anew; only the
// two lines change.
Rectangle {
    id: clock

    property string dateText: Clock.dateText()
    property string timeText: Clock.timeText()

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
            text: clock.dateText
        }

        ThemedText {
            objectName: "clockTime"
            anchors.horizontalCenter: parent.horizontalCenter
            textStyle: Theme.headlineSmall
            text: clock.timeText
        }
    }

    // Ticks only while shown: a clock on a page covered by another would still cost a frame of
    // the whole window every second. Shown again, it reads the time at once.
    Timer {
        interval: 1000
        repeat: true
        running: clock.visible
        triggeredOnStart: true
        onTriggered: {
            clock.dateText = Clock.dateText()
            clock.timeText = Clock.timeText()
        }
    }
}
