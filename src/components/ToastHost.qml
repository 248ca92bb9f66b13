pragma ComponentBehavior: Bound
import QtQuick
import Pellum

// The toasts over the whole window: a column at the top-right corner, newest on top. Only the
// toasts themselves take the pointer; everything else reaches the screen underneath.
Item {
    id: host

    required property ToastModel toasts

    ListView {
        id: column

        objectName: "toastColumn"
        anchors.top: parent.top
        anchors.topMargin: Theme.spaceM
        anchors.right: parent.right
        anchors.rightMargin: Theme.spaceM
        width: Theme.contentWidth
        height: Math.min(contentHeight, parent.height - anchors.topMargin)
        // A list that does not scroll leaves presses to the toasts and to what lies beneath.
        interactive: false
        spacing: Theme.spaceXS
        model: host.toasts

        delegate: ToastCard {
            width: ListView.view.width
            toasts: host.toasts
        }

        add: Transition {
            NumberAnimation { property: "x"; from: 400; to: 0; duration: 600; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 600 }
        }
        populate: column.add
        remove: Transition {
            NumberAnimation { property: "opacity"; to: 0; duration: 250 }
        }
        // A toast that arrives during another's entrance stops that entrance where it stood: the
        // displaced one finishes sliding in and turning opaque on its way down.
        displaced: Transition {
            NumberAnimation { property: "y"; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { property: "x"; to: 0; duration: 250; easing.type: Easing.OutCubic }
            NumberAnimation { property: "opacity"; to: 1; duration: 250 }
        }
    }
}
