import QtQuick
import QtQuick.Controls.Material
import Pellum

ApplicationWindow {
    id: window

    title: "Pellum"
    width: 1280
    height: 800
    visible: true
    color: Theme.background

    Material.theme: Material.Light
    Material.primary: Theme.primary
    Material.accent: Theme.primary
    Material.background: Theme.background
    Material.foreground: Theme.onSurface
    font.family: Theme.bodyMedium.font.family
    font.capitalization: Font.MixedCase
}
