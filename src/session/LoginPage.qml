pragma ComponentBehavior: Bound
import QtQuick
import Pellum

// The terminal's home: an employee types code and PIN and proceeds. The screen stays beneath the
// dashboard and hears every failure of the session from now on, so a failure anywhere in the
// session also shows here as a toast.
Item {
    id: loginScreen

    objectName: "loginScreen"

    /// True while a login (or a logout) is under way.
    readonly property bool waiting: App.session.status === SessionController.Loading

    function proceed() {
        if (credentials.problem.length > 0) {
            App.toasts.error(credentials.problem)
            return
        }
        App.session.login(credentials.code, credentials.pin)
        // Emptied at once, so the next person never finds a PIN in the field.
        codeField.clear()
        pinField.clear()
    }

    LoginForm {
        id: credentials

        code: codeField.text
        pin: pinField.text
    }

    Connections {
        target: App.session

        function onLoggedIn() { App.router.go(Router.Dashboard) }
        function onFailed(message: string) { App.toasts.error(message) }
    }

    // A badge's code, read wherever the focus was: only the PIN is left to type.
    Connections {
        target: App

        function onBadgeRead(code: string) {
            codeField.text = code
            pinField.clear()
            pinField.forceActiveFocus()
        }
    }

    Backdrop {
        anchors.fill: parent

        Flickable {
            id: scroller

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: footer.top
            clip: true
            contentWidth: width
            contentHeight: Math.max(height, content.implicitHeight)
            boundsBehavior: Flickable.StopAtBounds

            FlickableScrollBar {
                flickable: scroller
            }

            Item {
                id: content

                width: scroller.width
                height: scroller.contentHeight
                implicitHeight: loginScreen.waiting ? waitingIndicator.implicitHeight
                                                    : loginForm.implicitHeight

                Column {
                    id: loginForm

                    objectName: "loginForm"
                    visible: !loginScreen.waiting
                    anchors.centerIn: parent
                    width: Math.min(Theme.contentWidth, parent.width)
                    spacing: Theme.spaceXL

                    // Asks again each time the page shows again, and keeps nothing while covered.
                    LogoImage {
                        anchors.horizontalCenter: parent.horizontalCenter
                        live: loginScreen.visible
                    }

                    ThemedText {
                        objectName: "loginTitle"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textStyle: Theme.headlineLarge
                        font.weight: Font.Bold
                        text: "Pellum"
                        Accessible.role: Accessible.Heading
                    }

                    ClockWidget {
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    OutlinedTextField {
                        id: codeField

                        objectName: "loginCodeField"
                        width: parent.width
                        focus: true
                        placeholderText: qsTr("Enter Employee Code")
                        // A code is no word: nothing to predict or capitalise on the on-screen keyboard.
                        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                        horizontalAlignment: TextInput.AlignHCenter
                        font.pixelSize: 20
                        KeyNavigation.tab: pinField
                        // Enter goes on to the PIN, which the on-screen keyboard may have covered;
                        // it never submits.
                        onAccepted: pinField.forceActiveFocus()
                    }

                    // Assistive technology meets the PIN field by its hint and hears bullets only:
                    // Qt would expose the field's plain text, so the field itself stays out of the
                    // accessibility tree. Not marked as a password edit, which in Qt 6.4 hides the name.
                    FocusScope {
                        readonly property string text: pinField.displayText

                        width: parent.width
                        height: pinField.implicitHeight
                        Accessible.role: Accessible.EditableText
                        Accessible.focusable: true
                        Accessible.focused: pinField.activeFocus
                        Accessible.name: pinField.placeholderText

                        OutlinedTextField {
                            id: pinField

                            objectName: "loginPinField"
                            anchors.fill: parent
                            focus: true
                            placeholderText: qsTr("Enter Your Pin")
                            echoMode: TextInput.Password
                            // The on-screen keyboard opens on its digits with the letters a key
                            // away, since a PIN may hold any character; nothing typed is remembered.
                            inputMethodHints: Qt.ImhPreferNumbers | Qt.ImhSensitiveData
                                              | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                            passwordCharacter: "\u2022"
                            horizontalAlignment: TextInput.AlignHCenter
                            font.pixelSize: 20
                            KeyNavigation.tab: proceedButton
                            KeyNavigation.backtab: codeField
                            exposedToAccessibility: false
                        }
                    }

                    PrimaryButton {
                        id: proceedButton

                        objectName: "loginProceedButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Proceed")
                        iconName: "chevron_right"
                        iconAfter: true
                        fontPixelSize: 16
                        KeyNavigation.backtab: pinField
                        onClicked: loginScreen.proceed()
                    }

                    LanguageChoices {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(rowWidth, parent.width)
                    }
                }

                WaitingIndicator {
                    id: waitingIndicator

                    objectName: "loginWaiting"
                    visible: loginScreen.waiting
                    anchors.centerIn: parent
                    text: qsTr("Please wait...")
                }
            }
        }

        Footer {
            id: footer

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            onDeviceInfoAsked: App.router.push(Router.DeviceInfo)
        }
    }
}
