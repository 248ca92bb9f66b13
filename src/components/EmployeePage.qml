pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Pellum

// The shell of the screens an employee reaches from the dashboard, and of the dashboard itself:
// the backdrop, the page's content over the area above the footer, the extended floating "Back"
// button over the content's bottom-left corner, and the footer. The page says what going back
// means; "Device Info" shows the terminal's registration status from every one of them.
Item {
    id: page

    /// The page's items, laid over the area above the footer.
    default property alias content: contentArea.data
    /// The width of the content that the page centres beside the Back button.
    property alias besideWidth: backButton.besideWidth
    /// How much of the area's bottom the content must leave to the Back button.
    readonly property alias backClearance: backButton.clearance
    /// The Back button's objectName, by which the screen tests find it.
    property alias backButtonName: backButton.objectName
    /// Whether the content's area reaches the window's top and sides (the leave form's does) rather
    /// than keeping the screen's margin; Back and the footer keep their place either way.
    property bool edgeToEdge: false

    /// "Back" was pressed.
    signal backAsked()

    Backdrop {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: page.edgeToEdge ? 0 : Theme.spaceXL
            Layout.leftMargin: page.edgeToEdge ? 0 : Theme.spaceXL
            Layout.rightMargin: page.edgeToEdge ? 0 : Theme.spaceXL

            Item {
                id: contentArea

                anchors.fill: parent
            }

            BackButton {
                id: backButton

                anchors.left: parent.left
                anchors.leftMargin: page.edgeToEdge ? Theme.spaceXL : 0
                anchors.bottom: parent.bottom
                onClicked: page.backAsked()
            }
        }

        Footer {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spaceXL
            Layout.rightMargin: Theme.spaceXL
            Layout.bottomMargin: Theme.spaceXL
            onDeviceInfoAsked: App.router.push(Router.DeviceInfo)
        }
    }
}
