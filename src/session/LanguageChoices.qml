pragma ComponentBehavior: Bound
import QtQuick
import Pellum

// The site's languages, each named in itself, for the visit that begins on the login page; the
// language shown stands on a tinted container. Wraps onto more rows where one is too narrow.
Flow {
    id: languageChoices

    /// The width of all the choices in one row.
    readonly property real rowWidth: {
        let width = 0
        for (let i = 0; i < choices.count; ++i)
            width += (i > 0 ? spacing : 0) + (choices.itemAt(i) as AppTextButton).implicitWidth
        return width
    }

    objectName: "languageChoices"
    spacing: Theme.spaceXS
    visible: App.language.choices.length > 1

    Repeater {
        id: choices

        model: App.language.choices

        AppTextButton {
            required property string modelData

            readonly property bool shown: modelData === App.language.current

            objectName: "languageChoice"
            text: App.language.ownName(modelData)
            containerColor: shown ? Theme.primaryContainer : "transparent"
            textColor: shown ? Theme.onPrimaryContainer : Theme.primary
            Accessible.name: text
            onClicked: App.language.choose(modelData)
        }
    }
}
