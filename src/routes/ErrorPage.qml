import QtQuick
import Pellum

// The page for an address that leads nowhere.
Backdrop {
    StatusView {
        anchors.fill: parent
        status: StatusView.Failed
        errorMessage: qsTr("Resource not found")
    }
}
