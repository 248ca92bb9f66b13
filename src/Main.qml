import QtQuick
import QtQuick.Controls.Material
import Pellum

ApplicationWindow {
    id: window

    title: "Pellum"
    width: 1280
    height: 800
    visible: true
    // A kiosk fills its screen, with no frame to move or close the window by.
    visibility: App.kiosk ? Window.FullScreen : Window.Windowed
    flags: App.kiosk ? Qt.Window | Qt.FramelessWindowHint : Qt.Window
    color: Theme.background

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.onSurface
    font.family: Theme.bodyMedium.font.family
    font.capitalization: Font.MixedCase

    PageStack {
        id: pageStack

        objectName: "pageStack"
        anchors.fill: parent
        router: App.router
        screens: ({
            "home": loginScreen,
            "logout": loginScreen,
            "dashboard": dashboardScreen,
            "leave-requests": leaveRequestsScreen,
            "apply-leave": leaveApplyScreen,
            "announcements": announcementScreen,
            "device-info": deviceRegistrationStatus,
            "error": errorScreen
        })
    }

    IdleCountdown {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        idleLogout: App.idleLogout
    }

    ToastHost {
        anchors.fill: parent
        toasts: App.toasts
    }

    Component { id: loginScreen; LoginPage {} }
    Component { id: dashboardScreen; DashboardPage {} }
    Component { id: leaveRequestsScreen; LeaveRequestsPage {} }
    Component { id: leaveApplyScreen; LeaveApplyPage {} }
    Component { id: announcementScreen; AnnouncementsPage {} }
    Component { id: deviceRegistrationStatus; RegistrationStatus {} }
    Component { id: errorScreen; ErrorPage {} }
}
