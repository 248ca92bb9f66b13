import QtQuick

// The floor: what any Qt Quick window of this size costs on this machine, with one line of text
// that changes once a second, as the client's clock does.
Window {
    width: 1280
    height: 800
    visible: true
    title: "Floor"

    Text {
        id: clock

        anchors.centerIn: parent
        text: new Date().toLocaleTimeString()
    }

    Timer {
        interval: 1000
        running: true
        repeat: true
        onTriggered: clock.text = new Date().toLocaleTimeString()
    }
}
