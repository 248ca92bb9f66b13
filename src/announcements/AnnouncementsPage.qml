// Not bound: Qt 6.4.2's Loader refuses a bound component made in another file ("Cannot
// instantiate bound component outside its creation context"), and the status view loads this
// page's list.
import QtQuick
import QtQuick.Layouts
import Pellum

// The current announcements. Every build of the page asks for them, and so does every change of
// the window's size; the status view alone follows the announcements controller.
EmployeePage {
    id: announcementScreen

    objectName: "announcementScreen"
    besideWidth: Theme.wideContentWidth
    onBackAsked: App.router.pop()

    Component.onCompleted: App.announcements.loadAnnouncements()

    WindowResizeWatcher {
        onResized: App.announcements.loadAnnouncements()
    }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(Theme.wideContentWidth, parent.width)
        height: parent.height - announcementScreen.backClearance
        spacing: 0

        ThemedText {
            objectName: "announcementsTitle"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textStyle: Theme.headlineLarge
            text: qsTr("Announcements")
            Accessible.role: Accessible.Heading
        }

        StatusView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            status: {
                switch (App.announcements.status) {
                case AnnouncementsController.Loading:
                    return StatusView.Waiting
                case AnnouncementsController.Loaded:
                    return StatusView.Ready
                case AnnouncementsController.Error:
                    return StatusView.Failed
                default:
                    return StatusView.Blank
                }
            }
            waitingText: qsTr("Please wait...")
            waitingAtTop: true
            errorMessage: App.announcements.errorMessage

            AnnouncementList {
                announcements: App.announcements.announcements
            }
        }
    }
}
