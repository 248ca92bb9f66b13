pragma ComponentBehavior: Bound
import QtQuick
import Pellum

// What a page shows while it depends on an answer: the waiting card, a failure or a success with
// the way home, or the page's content, one at a time as `status` says. The page binds the status
// and the texts and gives the content; it draws none of these views itself. The content is made
// each time it shows and dropped when it goes, so a list comes back at its top, every card closed.
// "Go Home" goes to the home route, which the guard turns into the dashboard for a logged-in
// employee. Every message with that button is shown here, so this view routes it, once; the
// message views themselves only tell that it was pressed.
Item {
    id: statusView

    enum Status {
        Blank, // nothing
        Waiting, // the waiting card, telling `waitingText`
        Failed, // `errorMessage` with the way home
        Succeeded, // `successMessage` with the way home
        Ready // the content
    }

    /// What the view shows, a StatusView.Status.
    property int status: StatusView.Blank
    property string waitingText
    property string errorMessage
    property string successMessage
    /// Whether the waiting card stands at the top, where a list's first card will stand, rather
    /// than in the middle.
    property bool waitingAtTop: false
    /// The page's content, made while the status is Ready.
    default property Component content

    /// The view on show, whose implicit size the status view takes as its own.
    readonly property Item shownView: {
        switch (status) {
        case StatusView.Waiting:
            // At the top the card stands over the area, as a list would fill it, and asks no room.
            return statusView.waitingAtTop ? null : waiting
        case StatusView.Failed:
            return failure
        case StatusView.Succeeded:
            return success
        case StatusView.Ready:
            return loadedContent
        default:
            return null
        }
    }

    function goHome() {
        App.router.go(Router.Home)
    }

    implicitWidth: shownView ? shownView.implicitWidth : 0
    implicitHeight: shownView ? shownView.implicitHeight : 0

    WaitingIndicator {
        id: waiting

        // At the top it stands a card's margin down, where a list's first card stands.
        anchors.centerIn: statusView.waitingAtTop ? undefined : parent
        anchors.horizontalCenter: statusView.waitingAtTop ? parent.horizontalCenter : undefined
        y: Theme.spaceS
        visible: statusView.status === StatusView.Waiting
        text: statusView.waitingText
    }

    ErrorMessage {
        id: failure

        anchors.fill: parent
        visible: statusView.status === StatusView.Failed
        text: statusView.errorMessage
        onGoHomeAsked: statusView.goHome()
    }

    SuccessMessage {
        id: success

        anchors.fill: parent
        visible: statusView.status === StatusView.Succeeded
        text: statusView.successMessage
        onGoHomeAsked: statusView.goHome()
    }

    Loader {
        id: loadedContent

        anchors.fill: parent
        active: statusView.status === StatusView.Ready
        sourceComponent: statusView.content
    }
}
