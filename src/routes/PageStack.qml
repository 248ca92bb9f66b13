pragma ComponentBehavior: Bound
import QtQuick
import Pellum

// Shows the router's page stack. Pages that stay on the stack keep their screen (and its state);
// only the pages that changed are popped or pushed. Only the top page is visible: a page pushed
// slides in from the right over the one it covers, a page popped slides out to the right, as
// Material's stack view moves them.
FocusScope {
    id: stack

    required property Router router
    /// True while a page slides in or out.
    readonly property bool busy: entering.running || leaving.running

    // The router's key of each page on this stack, bottom first, and the screen made for it.
    property var keys: []
    property var shown: []
    // Screens popped but still sliding out; destroyed when they are gone.
    property var discarded: []
    // Each screen's component by URL, made the first time the screen shows.
    property var components: ({})
    // The route of a screen to make ahead, or -1, and the screen once made; see stage().
    property int stagedRoute: -1
    property Item staged: null

    /// Starts loading the screen of `route` in the background, so that showing it later only makes it.
    function preload(route: int) {
        const url = router.screenFile(route)
        if (!components[url])
            components[url] = Qt.createComponent(url, Component.Asynchronous)
    }

    /// Makes the screen of `route`, hidden, while the application waits for what will most likely
    /// show it: showing it then only uncovers it. It is made after the window's next frame, so that
    /// it delays neither that frame nor what the events before it started (a request's sending).
    /// The next change of pages that does not show it, or unstage(), destroys it.
    function stage(route: int) {
        if (stagedRoute === route)
            return
        unstage()
        stagedRoute = route
        stack.Window.window.update()
    }

    function unstage() {
        if (staged)
            staged.destroy()
        staged = null
        stagedRoute = -1
    }

    // The screen's component, loaded now if it is not (or not yet) loaded.
    function prepare(route: int): Component {
        const url = router.screenFile(route)
        if (!components[url] || components[url].status === Component.Loading)
            components[url] = Qt.createComponent(url)
        return components[url]
    }

    function make(route: int): Item {
        if (staged && stagedRoute === route) {
            const page = staged
            staged = null
            stagedRoute = -1
            return page
        }
        const component = prepare(route)
        let page = component.createObject(stack, { visible: false })
        // A screen that cannot be made (a fault of the build, never of input) shows the error page.
        if (!page) {
            console.error(uiLog, "The screen of route", route, "could not be made:", component.errorString())
            page = prepare(Router.Error).createObject(stack, { visible: false })
        }
        page.width = Qt.binding(() => stack.width)
        page.height = Qt.binding(() => stack.height)
        return page
    }

    function follow() {
        settle()
        const pages = router.pages
        let kept = 0
        while (kept < keys.length && kept < pages.length && keys[kept] === pages[kept].key)
            ++kept
        const before = shown.length > 0 ? shown[shown.length - 1] : null
        const popped = shown.slice(kept)
        const now = shown.slice(0, kept)
        for (let i = kept; i < pages.length; ++i)
            now.push(make(pages[i].route))
        unstage()
        shown = now
        keys = pages.map(page => page.key)
        const top = now.length > 0 ? now[now.length - 1] : null
        if (top)
            top.visible = true
        discarded = popped
        // The first page, or a stack built anew, shows at once; otherwise the top changes by a slide.
        if (!before || kept === 0 || top === before || !top) {
            settle()
            return
        }
        const pushed = kept < pages.length
        const distance = stack.width / 2
        enteringX.from = pushed ? distance : -distance
        leavingX.to = pushed ? -distance : distance
        entering.target = top
        leaving.target = before
        entering.start()
        leaving.start()
    }

    // Ends a slide where it would end: only the top page shown, in place; popped pages gone.
    function settle() {
        entering.stop()
        leaving.stop()
        const top = shown.length > 0 ? shown[shown.length - 1] : null
        for (const page of shown) {
            page.visible = page === top
            page.x = 0
            page.opacity = 1
        }
        for (const page of discarded)
            page.destroy()
        discarded = []
    }

    Component.onCompleted: follow()

    LoggingCategory {
        id: uiLog

        name: "pellum.ui"
        defaultLogLevel: LoggingCategory.Warning
    }

    Connections {
        target: stack.Window.window
        enabled: stack.stagedRoute >= 0 && !stack.staged

        function onFrameSwapped() { stack.staged = stack.make(stack.stagedRoute) }
    }

    Connections {
        target: stack.router
        function onPagesChanged() { stack.follow() }
    }

    ParallelAnimation {
        id: entering

        property Item target

        NumberAnimation {
            id: enteringX

            target: entering.target
            property: "x"
            to: 0
            duration: 200
            easing.type: Easing.OutCubic
        }

        NumberAnimation {
            target: entering.target
            property: "opacity"
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    ParallelAnimation {
        id: leaving

        property Item target

        onFinished: stack.settle()

        NumberAnimation {
            id: leavingX

            target: leaving.target
            property: "x"
            from: 0
            duration: 200
            easing.type: Easing.OutCubic
        }

        NumberAnimation {
            target: leaving.target
            property: "opacity"
            from: 1
            to: 0
            duration: 200
            easing.type: Easing.OutCubic
        }
    }
}
