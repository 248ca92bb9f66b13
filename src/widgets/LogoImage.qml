import QtQuick
import Pellum

// The logo the server keeps for this terminal, 80 px wide. Every build asks anew; until the
// request and the image have both succeeded, and after any failure, it takes no room at all.
Item {
    id: logo

    objectName: "logoImage"
    implicitWidth: image.shown ? image.width : 0
    implicitHeight: image.shown ? image.height : 0

    DeviceRequest {
        id: logoUrl

        kind: DeviceRequest.LogoUrl
        baseUrl: App.baseUrl
    }

    Image {
        id: image

        objectName: "logoPicture"
        readonly property bool shown: status === Image.Ready && implicitWidth > 0

        source: logoUrl.status === DeviceRequest.Done ? logoUrl.text : ""
        width: 80
        height: shown ? Math.round(width * implicitHeight / implicitWidth) : 0
        // Decoded at twice the drawn width: sharp on dense screens, small in memory for big files.
        sourceSize.width: 2 * width
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        visible: shown
        Accessible.role: Accessible.Graphic
        Accessible.name: "Logo"
    }
}
