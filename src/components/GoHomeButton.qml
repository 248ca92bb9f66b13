import QtQuick
import Pellum

// Back to the start: replaces the page stack with the home route, which the guard turns into
// the dashboard for a logged-in employee.
PrimaryButton {
    objectName: "goHomeButton"
    text: "Go Home"
    iconName: "home"
    onClicked: App.router.go("home")
}
