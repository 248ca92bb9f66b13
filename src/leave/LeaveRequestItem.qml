import QtQuick
import QtQuick.Layouts
import Pellum

// One leave request on a card: its dates, the employee's reason and the status chip.
Item {
    id: leaveRequestItem

    objectName: "leaveRequestItem"

    required property string fromDate
    required property string toDate
    required property bool datesReadable
    required property string remark
    required property string status
    required property int statusKind

    // The card's margin, which also keeps consecutive cards apart.
    readonly property int margin: Theme.spaceXXS

    implicitHeight: row.implicitHeight + 2 * Theme.spaceXS + 2 * margin
    Accessible.role: Accessible.ListItem
    Accessible.name: title.text

    ElevatedSurface {
        anchors.fill: parent
        anchors.margins: leaveRequestItem.margin
        radius: Theme.radiusM
        color: Theme.surfaceContainerLow
        elevation: 1

        RowLayout {
            id: row

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.spaceL
            anchors.rightMargin: Theme.spaceXXL
            spacing: Theme.spaceL

            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumHeight: 56
                spacing: 0

                Item {
                    Layout.fillHeight: true
                }

                ThemedText {
                    id: title

                    objectName: "leaveRequestTitle"
                    Layout.fillWidth: true
                    textStyle: Theme.bodyLarge
                    wrapMode: Text.Wrap
                    // A date the terminal cannot show marks this row; the other rows show as they are.
                    color: leaveRequestItem.datesReadable ? Theme.bodyLarge.color : Theme.error
                    text: leaveRequestItem.datesReadable ? leaveRequestItem.fromDate + "-" + leaveRequestItem.toDate
                                                         : qsTr("Dates cannot be shown")
                }

                ThemedText {
                    objectName: "leaveRequestRemark"
                    Layout.fillWidth: true
                    textStyle: Theme.bodyMedium
                    color: Theme.onSurfaceVariant
                    wrapMode: Text.Wrap
                    text: leaveRequestItem.remark
                }

                Item {
                    Layout.fillHeight: true
                }
            }

            StatusChip {
                status: leaveRequestItem.status
                statusKind: leaveRequestItem.statusKind
            }
        }
    }
}
