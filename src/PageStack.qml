pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pellum

// Shows the router's page stack. Pages that stay on the stack keep their screen (and its state);
// only the pages that changed are popped or pushed.
StackView {
    id: stack

    required property Router router
    /// The screen for each route; a route without one shows the error page.
    required property var screens
    /// The router's key of each page on this stack, bottom first.
    property var keys: []

    function follow() {
        const pages = router.pages
        let kept = 0
        while (kept < keys.length && kept < pages.length && keys[kept] === pages[kept].key)
            ++kept
        if (kept === 0)
            stack.clear(StackView.Immediate)
        else if (kept < stack.depth)
            stack.pop(stack.get(kept - 1, StackView.DontLoad))
        for (let i = kept; i < pages.length; ++i)
            stack.push(screens[pages[i].route] ?? screens[Router.Error])
        keys = pages.map(page => page.key)
    }

    Component.onCompleted: follow()

    Connections {
        target: stack.router
        function onPagesChanged() { stack.follow() }
    }
}
