import QtQuick
import Pellum

// The live date and time on a flat card tinted white; only the two lines change. They follow the
// clock only while shown: a clock on a page covered by another would still cost a frame of the
// whole window every second. Shown again, it shows the time at once.
Rectangle {
    id: clockCard

    implicitWidth: lines.implicitWidth + 2 * Theme.spaceL
    implicitHeight: lines.implicitHeight + 2 * Theme.spaceM
    radius: Theme.radiusM
    color: Theme.translucentSurface

    Column {
        id: lines

        anchors.centerIn: parent

        ThemedText {
            objectName: "clockDate"
            anchors.horizontalCenter: parent.horizontalCenter
            textStyle: Theme.bodyLarge

            Binding on text {
                value: Clock.dateText
                when: clockCard.visible
                restoreMode: Binding.RestoreNone
            }
        }

        ThemedText {
            objectName: "clockTime"
            anchors.horizontalCenter: parent.horizontalCenter
            textStyle: Theme.headlineSmall

            Binding on text {
                value: Clock.timeText
                when: clockCard.visible
                restoreMode: Binding.RestoreNone
            }
        }
    }
}
