import QtQuick
import Pellum

// A vertical scroll bar on the right edge of `flickable`, in Material's manner: a handle that shows
// while the view moves or the pointer is over it and fades after, and that a drag moves.
Item {
    id: bar

    required property Flickable flickable

    /// The part of the content in view, and where it starts, from 0 to 1.
    readonly property real size: flickable.visibleArea.heightRatio
    readonly property real position: flickable.visibleArea.yPosition
    readonly property bool active: flickable.moving || hover.hovered || dragging.pressed

    parent: flickable
    anchors.top: parent.top
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    width: 15
    visible: size < 1
    Accessible.ignored: true

    HoverHandler {
        id: hover
    }

    Rectangle {
        id: handle

        x: 1
        y: 1 + Math.max(0, Math.min(bar.position, 1 - bar.size)) * (bar.height - 2)
        width: bar.width - 2
        height: Math.max(width, bar.size * (bar.height - 2))
        color: dragging.pressed ? Theme.scrollBarPressed : hover.hovered ? Theme.scrollBarHovered : Theme.scrollBar
        opacity: 0

        states: State {
            name: "active"
            when: bar.active
            PropertyChanges { handle.opacity: 0.75 }
        }

        transitions: Transition {
            from: "active"

            SequentialAnimation {
                PauseAnimation { duration: 450 }
                NumberAnimation { target: handle; property: "opacity"; duration: 200; to: 0 }
            }
        }
    }

    // Dragging the handle scrolls the view by as much as the handle moves, in proportion; a press
    // beside the handle first brings the handle under the pointer.
    MouseArea {
        id: dragging

        property real grabbedAt: 0
        property real contentYAtGrab: 0

        function scrollTo(contentY: real) {
            const view = bar.flickable
            view.contentY = view.originY + Math.max(0, Math.min(Math.max(0, view.contentHeight - view.height), contentY))
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            if (mouse.y < handle.y || mouse.y > handle.y + handle.height)
                scrollTo(mouse.y / bar.height * bar.flickable.contentHeight - bar.flickable.height / 2)
            grabbedAt = mouse.y
            contentYAtGrab = bar.flickable.contentY - bar.flickable.originY
        }
        onPositionChanged: mouse => scrollTo(contentYAtGrab + (mouse.y - grabbedAt) / Math.max(1, bar.height)
                                             * bar.flickable.contentHeight)
    }
}
