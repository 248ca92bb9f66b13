set(pellum_announcement_qml_files
  features/announcement/screens/AnnouncementScreen.qml
  features/announcement/screens/partial/AnnouncementList.qml
  features/announcement/screens/partial/AnnouncementCard.qml
)
