set(pellum_leave_qml_files
  features/leave/screens/LeaveRequestsScreen.qml
  features/leave/screens/LeaveRequestsList.qml
  features/leave/screens/LeaveApplyScreen.qml
  features/leave/screens/partials/LeaveRequestItem.qml
  features/leave/screens/partials/StatusChip.qml
  features/leave/screens/partials/DatePickerDialog.qml
)
