import QtQuick
import Pellum

Window {
    id: window

    title: "Pellum"
    width: 1280
    height: 800
    visible: true
    // A kiosk fills its screen, with no frame to move or close the window by.
    visibility: App.kiosk ? Window.FullScreen : Window.Windowed
    flags: App.kiosk ? Qt.Window | Qt.FramelessWindowHint : Qt.Window
    color: Theme.background
    // A language written from right to left lays every page out mirrored (Language sets the
    // direction); texts keep their own direction inside their boxes.
    LayoutMirroring.enabled: App.language.rightToLeft
    LayoutMirroring.childrenInherit: true

    // The field that takes input stays in sight above the on-screen keyboard: every page that
    // holds it, inner first, scrolls it into view.
    function revealFocusedField() {
        const field = window.activeFocusItem
        if (!field || !keyboard.shown)
            return
        const margin = 16
        for (let scroller = field.parent; scroller; scroller = scroller.parent) {
            if (scroller.contentY === undefined || scroller.contentItem === undefined)
                continue
            const box = field.mapToItem(scroller.contentItem, 0, 0, field.width, field.height)
            const lowest = Math.max(0, scroller.contentHeight - scroller.height)
            if (box.y + box.height + margin > scroller.contentY + scroller.height)
                scroller.contentY = Math.min(lowest, box.y + box.height + margin - scroller.height)
            else if (box.y - margin < scroller.contentY)
                scroller.contentY = Math.max(0, box.y - margin)
        }
    }

    onActiveFocusItemChanged: revealLater.restart()

    // After the pages have been laid out again above the keyboard.
    Timer {
        id: revealLater

        interval: 50
        onTriggered: window.revealFocusedField()
    }

    PageStack {
        id: pageStack

        objectName: "pageStack"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: keyboard.shown ? keyboard.height : 0
        onHeightChanged: revealLater.restart()
        // Each page's screen is a file that the router names, loaded when first shown: starting
        // the terminal loads only the login page, and Qt Quick Controls (which the leave form
        // uses) not at all.
        router: App.router
    }

    // Once the login page shows, the dashboard's screen loads in the background: the first login
    // then only makes it, and start-up does not wait for it.
    Connections {
        id: firstFrame

        target: window

        function onFrameSwapped() {
            firstFrame.enabled = false
            pageStack.preload(Router.Dashboard)
        }
    }

    // The dashboard is made while a login's answer is awaited: the answer then only shows it.
    Connections {
        target: App.session

        function onLoginStarted() { pageStack.stage(Router.Dashboard) }
        function onFailed() { pageStack.unstage() }
    }

    // Made only while it counts down, and the toasts' column with the first toast (below): neither
    // is on the first frame's path. Both are loaded by address, so that neither compiles with the
    // window either.
    Loader {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        active: App.idleLogout.secondsLeft > 0
        source: "../session/IdleCountdown.qml"
    }

    Loader {
        id: keyboard

        // The panel is loaded by address, so a machine without the keyboard module still starts;
        // its type is unknown to the linter.
        readonly property bool shown: item !== null && item.active // qmllint disable type

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        active: App.virtualKeyboard
        source: "../components/KeyboardPanel.qml"
    }

    Loader {
        id: toastLayer

        anchors.fill: parent

        // Made with the first toast and kept, so that the last toast still fades out.
        Connections {
            target: App.toasts
            enabled: toastLayer.status === Loader.Null

            function onCountChanged() {
                toastLayer.setSource("../components/ToastHost.qml", { toasts: App.toasts })
            }
        }
    }
}
