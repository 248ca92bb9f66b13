import QtQuick

// Tells when the window that shows this item changes size, for the screens that ask the server
// again on every build. A burst of changes counts once; a page entering the window, or leaving it
// (a popped page sees a size of zero on its way out), is no resize.
Item {
    id: watcher

    /// The window changed to a new size since the last time.
    signal resized()

    /// The window size last seen; none before the item entered the window.
    property size seenSize: Qt.size(0, 0)

    function check() {
        const size = Qt.size(Window.width, Window.height)
        if (size.width <= 0 || size.height <= 0)
            return
        if (size.width === seenSize.width && size.height === seenSize.height)
            return
        const entering = seenSize.width <= 0 || seenSize.height <= 0
        seenSize = size
        if (!entering)
            watcher.resized()
    }

    // One check once the burst has been handled, whichever sides changed.
    Timer {
        id: pendingCheck

        interval: 0
        onTriggered: watcher.check()
    }

    Window.onWidthChanged: pendingCheck.restart()
    Window.onHeightChanged: pendingCheck.restart()
    Component.onCompleted: seenSize = Qt.size(Window.width, Window.height)
}
