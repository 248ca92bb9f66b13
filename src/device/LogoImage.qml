import QtQuick
import Pellum

// The logo the server keeps for this terminal, 80 px wide. Each time it turns live it asks anew
// (a terminal registered, or a logo changed, while the application runs shows at once); until the
// request and the image have both succeeded, and after any failure, it takes no room at all.
Item {
    id: logo

    /// Whether the logo is wanted now; while not, nothing of it is kept.
    property bool live: true

    objectName: "logoImage"
    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Loader {
        id: shown

        active: logo.live
        sourceComponent: Item {
            implicitWidth: picture.shown ? picture.width : 0
            implicitHeight: picture.shown ? picture.height : 0

            LogoRequest {
                id: logoRequest

                api: App.api
            }

            LogoPicture {
                id: picture

                objectName: "logoPicture"
                readonly property bool shown: logoRequest.status === DeviceRequest.Done && implicitWidth > 0

                // Qt 6.4's qmllint knows no QImage.
                image: logoRequest.image // qmllint disable type
                width: 80
                height: shown ? Math.round(width * implicitHeight / implicitWidth) : 0
                visible: shown
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Logo")
            }
        }
    }
}
