// Not bound: Qt 6.4.2's Loader refuses a bound inline Component once the page is complete
// ("Cannot instantiate bound component outside its creation context"), and the state views
// are loaded after the page has been built. Every lookup below names its object instead.
import QtQuick
import QtQuick.Layouts
import Pellum

// The current announcements. Every build of the page asks for them, and so does every change of
// the window's size; the status view alone follows the announcements controller.
Item {
    id: announcementScreen

    objectName: "announcementScreen"

    Component.onCompleted: App.announcements.loadAnnouncements()

    WindowResizeWatcher {
        onResized: App.announcements.loadAnnouncements()
    }

    Backdrop {
        anchors.fill: parent

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(Theme.wideContentWidth, parent.width)
                    height: parent.height - backButton.clearance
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

                    Loader {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        sourceComponent: {
                            switch (App.announcements.status) {
                            case AnnouncementsController.Loading:
                                return loadingContent
                            case AnnouncementsController.Loaded:
                                return loadedContent
                            case AnnouncementsController.Error:
                                return errorContent
                            default:
                                return null
                            }
                        }
                    }
                }

                BackButton {
                    id: backButton

                    besideWidth: Theme.wideContentWidth
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    onClicked: App.router.pop()
                }
            }

            Footer {
                Layout.fillWidth: true
                onDeviceInfoAsked: App.router.push(Router.DeviceInfo)
            }
        }
    }

    Component {
        id: loadingContent

        Item {
            WaitingIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                text: qsTr("Please wait...")
            }
        }
    }

    Component {
        id: loadedContent

        AnnouncementList {
            announcements: App.announcements.announcements
        }
    }

    Component {
        id: errorContent

        ErrorMessage {
            text: App.announcements.errorMessage
            onGoHomeAsked: App.router.go(Router.Home)
        }
    }
}
