import QtQuick
import QtQuick.VirtualKeyboard
import QtQuick.VirtualKeyboard.Settings

// Qt's on-screen keyboard along the bottom of the window, shown while a field takes input. Loaded
// only when it is the input method, so that a terminal without the module still starts.
InputPanel {
    objectName: "keyboardPanel"
    visible: active

    // The application's own language, whatever the system's.
    Component.onCompleted: VirtualKeyboardSettings.locale = "en_US"
}
