import QtQuick
import Pellum

// The way back to the start; the message view that holds it tells its page.
PrimaryButton {
    objectName: "goHomeButton"
    text: qsTr("Go Home")
    iconName: "home"
}
