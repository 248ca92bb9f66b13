import QtQuick
import QtQuick.Layouts
import Pellum

// One announcement on a card: its title with the expand indicator; a click opens the description
// below it and a second one closes it again.
Item {
    id: announcementCard

    objectName: "announcementCard"

    required property string title
    required property string description
    property bool open: false

    /// The title row was clicked.
    signal toggled

    // Space above and below the card; none at the sides.
    readonly property int margin: Theme.spaceS

    implicitHeight: card.height + 2 * margin
    Accessible.role: Accessible.ListItem
    Accessible.name: title

    ElevatedSurface {
        id: card

        y: announcementCard.margin
        width: parent.width
        height: column.implicitHeight
        radius: Theme.radiusM
        color: Theme.surfaceContainerLow
        elevation: 1

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 0

            PillButton {
                id: titleRow

                objectName: "announcementRow"
                Layout.fillWidth: true
                implicitHeight: Math.max(56, implicitContentHeight + 2 * Theme.spaceXS)
                text: announcementCard.title
                Accessible.name: text
                Accessible.description: announcementCard.open ? qsTr("Expanded") : qsTr("Collapsed")
                onClicked: announcementCard.toggled()

                contentItem: RowLayout {
                    spacing: Theme.spaceL

                    ThemedText {
                        objectName: "announcementTitle"
                        Layout.fillWidth: true
                        textStyle: Theme.bodyLarge
                        wrapMode: Text.Wrap
                        text: titleRow.text
                        Accessible.ignored: true
                    }

                    AppIcon {
                        objectName: "announcementExpandIcon"
                        name: announcementCard.open ? "expand_less" : "expand_more"
                        color: announcementCard.open ? Theme.primary : Theme.onSurfaceVariant
                    }
                }

                // Only the state layer, in the card's shape: the card is the row's surface. With the
                // description open, the row's lower corners are square (Qt 6.4 rounds all four or
                // none: a taller rounded box, cut off at the bottom).
                background: Item {
                    clip: true

                    Rectangle {
                        width: parent.width
                        height: parent.height + (announcementCard.open ? radius : 0)
                        radius: card.radius
                        color: Theme.onSurface
                        opacity: titleRow.down ? 0.12 : titleRow.hovered || titleRow.visualFocus ? 0.08 : 0
                    }
                }

                // After the label, as PillButton asks.
                leftPadding: Theme.spaceL
                rightPadding: Theme.spaceXXL

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            ThemedText {
                objectName: "announcementDescription"
                visible: announcementCard.open
                Layout.fillWidth: true
                Layout.margins: Theme.spaceS
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
                wrapMode: Text.Wrap
                textStyle: Theme.bodyMedium
                text: announcementCard.description
            }
        }
    }
}
