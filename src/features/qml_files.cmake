set(pellum_feature_qml_files
  features/employee/screens/LoginScreen.qml
  features/employee/screens/DashboardScreen.qml
  features/employee/screens/AttendanceScreen.qml
  features/device_registration/screens/DeviceRegistrationStatus.qml
  features/device_registration/screens/DeviceRegistrationInfoScreen.qml
)
