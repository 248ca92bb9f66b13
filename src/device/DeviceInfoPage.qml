// Not "pragma ComponentBehavior: Bound": a Loader of Qt 6.4 refuses to build a bound Component.
// The views therefore read the request through the file's context, which qmllint calls
// unqualified access (the lines marked "qmllint disable unqualified").
import QtQuick
import QtQuick.Layouts
import Pellum

// Whether the server knows this terminal. Every build of the content asks again, and the content
// is built anew whenever the window changes size.
Item {
    id: deviceInfoScreen

    objectName: "deviceRegistrationStatus"

    WindowResizeWatcher {
        onResized: {
            registration.active = false
            registration.active = true
        }
    }

    Backdrop {
        anchors.fill: parent

        Loader {
            id: registration

            anchors.fill: parent
            sourceComponent: registrationView
        }
    }

    Component {
        id: registrationView

        Item {
            id: statusContent

            readonly property real maximumWidth: Math.min(Theme.wideContentWidth, width)

            RegistrationCheck {
                id: registrationCheck

                api: App.api
            }

            Flickable {
                id: scroller

                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: Math.max(height, shown.height)
                boundsBehavior: Flickable.StopAtBounds
                FlickableScrollBar {
                    flickable: scroller
                }

                Loader {
                    id: shown

                    anchors.centerIn: parent
                    // Whole pixels here and in the cards: a text width rounded down wraps its last word.
                    width: Math.min(statusContent.maximumWidth, Math.ceil(implicitWidth))
                    sourceComponent: {
                        switch (registrationCheck.status) {
                        case DeviceRequest.Done:
                            return registeredCard
                        case DeviceRequest.Failed:
                            return failureCard
                        default:
                            // An answer without a message leaves the screen waiting.
                            return waitingView
                        }
                    }
                }
            }

            Component {
                id: waitingView

                WaitingIndicator {
                    text: qsTr("Getting device registration status...")
                }
            }

            Component {
                id: registeredCard

                RegistrationCard {
                    AppIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "check_circle_outline"
                        size: 50
                        color: Theme.success
                    }

                    ThemedText {
                        objectName: "registrationMessage"
                        Layout.fillWidth: true
                        Layout.preferredWidth: Math.ceil(implicitWidth)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: Theme.bodyLarge
                        color: Theme.success
                        text: registrationCheck.text // qmllint disable unqualified
                    }

                    GoBackButton {}
                }
            }

            Component {
                id: failureCard

                RegistrationCard {
                    AppIcon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "warning_amber"
                        size: 50
                        color: Theme.error
                    }

                    ThemedText {
                        objectName: "registrationFailure"
                        Layout.fillWidth: true
                        Layout.preferredWidth: Math.ceil(implicitWidth)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: Theme.bodyLarge
                        color: Theme.error
                        text: registrationCheck.errorMessage // qmllint disable unqualified
                    }

                    DeviceCodePanel {
                        Layout.fillWidth: true
                        Layout.preferredWidth: Math.ceil(implicitWidth)
                    }

                    GoBackButton {}
                }
            }
        }
    }

    // A card whose items stand centred, one below the other.
    component RegistrationCard: Item {
        default property alias items: column.data

        implicitWidth: column.implicitWidth + 2 * Theme.spaceXL
        implicitHeight: column.implicitHeight + 2 * Theme.spaceXL
        Accessible.role: Accessible.Grouping

        ElevatedSurface {
            anchors.fill: parent
            radius: Theme.radiusM
            color: Theme.surfaceContainerLow
            elevation: 1
        }

        ColumnLayout {
            id: column

            anchors.fill: parent
            anchors.margins: Theme.spaceXL
            spacing: Theme.spaceXL
        }
    }

    component GoBackButton: AppTextButton {
        objectName: "goBackButton"
        Layout.alignment: Qt.AlignHCenter
        text: qsTr("Go Back")
        iconName: "chevron_left"
        onClicked: App.router.pop()
    }
}
