pragma ComponentBehavior: Bound
import QtQuick
import Pellum

// The announcements as cards, in the server's order, built as they scroll into view. Which cards
// are open is kept here, so a card keeps its state when the list drops and rebuilds its delegate.
ListView {
    id: announcementList

    objectName: "announcementList"

    required property AnnouncementModel announcements
    /// The indexes of the open cards.
    property var openCards: ({})

    function setOpen(index, open) {
        const cards = Object.assign({}, openCards)
        if (open)
            cards[index] = true
        else
            delete cards[index]
        openCards = cards
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: announcements
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Announcements")

    FlickableScrollBar {
        flickable: announcementList
    }

    delegate: AnnouncementCard {
        required property int index

        width: ListView.view.width
        open: announcementList.openCards[index] === true
        onToggled: announcementList.setOpen(index, !open)
    }
}
