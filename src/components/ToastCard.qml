import QtQuick
import Pellum

// One toast: the kind's icon, the title and a close cross on a white card. It closes itself after
// its time, which stands still while the pointer rests on it; dragging it sideways dismisses it.
Item {
    id: toast

    required property ToastModel toasts
    required property int toastId
    required property int kind
    required property string title

    /// How far the card must be dragged sideways to be dismissed when let go.
    readonly property real dismissDistance: width / 3
    /// True while the closing time runs (not under the pointer, not being dragged).
    readonly property bool counting: countdown.running && !countdown.paused

    function close() {
        toasts.close(toastId)
    }

    objectName: "toast"
    implicitHeight: card.height
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title

    // The closing time as an animation, because an animation pauses and resumes where it stood.
    NumberAnimation {
        id: countdown

        target: card
        property: "elapsed"
        from: 0
        to: toast.toasts.closingTime
        duration: toast.toasts.closingTime
        running: true
        paused: running && (hover.hovered || drag.active)
        onFinished: toast.close()
    }

    Item {
        id: card

        property real elapsed: 0

        objectName: "toastCard"
        width: parent.width
        height: Math.max(64, content.implicitHeight + 2 * Theme.spaceM)
        opacity: 1 - Math.min(Math.abs(x) / toast.width, 0.8)

        HoverHandler {
            id: hover
        }

        ElevatedSurface {
            anchors.fill: parent
            radius: Theme.radiusM
            color: Theme.surfaceContainerLowest
            border.width: 1
            border.color: Theme.toastOutline
            elevation: 3
        }

        DragHandler {
            id: drag

            yAxis.enabled: false
            onActiveChanged: {
                if (active)
                    return
                if (Math.abs(card.x) > toast.dismissDistance)
                    toast.close()
                else
                    springBack.start()
            }
        }

        NumberAnimation {
            id: springBack

            target: card
            property: "x"
            to: 0
            duration: 200
            easing.type: Easing.OutBack
        }

        Row {
            id: content

            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.leftMargin: Theme.spaceL
            width: parent.width - Theme.spaceL - Theme.spaceXS
            spacing: Theme.spaceM

            AppIcon {
                objectName: "toastIcon"
                anchors.verticalCenter: parent.verticalCenter
                name: toast.kind === ToastModel.Error ? "error" : "check_circle"
                color: toast.kind === ToastModel.Error ? Theme.toastError : Theme.toastSuccess
            }

            Text {
                objectName: "toastTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: content.width - 24 - closeButton.width - 2 * content.spacing
                text: toast.title
                color: Theme.onToast
                font.family: Theme.labelLarge.font.family
                font.pixelSize: 14
                font.weight: Font.Medium
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ButtonArea {
                id: closeButton

                objectName: "toastCloseButton"
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 48
                implicitHeight: 48
                Accessible.role: Accessible.Button
                Accessible.name: "Close"
                Accessible.onPressAction: clicked()
                onClicked: toast.close()

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.onToast
                    opacity: closeButton.down ? 0.12 : closeButton.hovered || closeButton.visualFocus ? 0.06 : 0
                }

                AppIcon {
                    anchors.centerIn: parent
                    name: "close"
                    size: 20
                    color: Theme.onToastVariant
                }
            }
        }
    }
}
