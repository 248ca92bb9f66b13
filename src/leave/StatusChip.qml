import QtQuick
import Pellum

// A leave request's status on a chip whose colours tell rejected (red), approved (green) and
// everything else (amber) apart.
Rectangle {
    id: chip

    /// The status as shown (LeaveRequestModel::shownStatus).
    required property string status
    /// The status as a LeaveRequestModel.Status, which chooses the colours.
    required property int statusKind

    readonly property string text: status
    readonly property color labelColor: statusKind === LeaveRequestModel.Rejected ? Theme.onRejectedContainer
                                      : statusKind === LeaveRequestModel.Approved ? Theme.onApprovedContainer
                                      : Theme.onPendingContainer

    objectName: "statusChip"
    implicitWidth: label.implicitWidth + 2 * Theme.spaceM
    implicitHeight: 32
    radius: Theme.radiusS
    color: statusKind === LeaveRequestModel.Rejected ? Theme.rejectedContainer
         : statusKind === LeaveRequestModel.Approved ? Theme.approvedContainer : Theme.pendingContainer
    border.width: 1
    border.color: color
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    ThemedText {
        id: label

        anchors.centerIn: parent
        textStyle: Theme.labelLarge
        color: chip.labelColor
        text: chip.text
        Accessible.ignored: true
    }
}
