import QtQuick
import Pellum

// The page for an address that leads nowhere.
Backdrop {
    ErrorMessage {
        anchors.fill: parent
        text: qsTr("Resource not found")
        onGoHomeAsked: App.router.go(Router.Home)
    }
}
