import QtQuick
import QtQuick.Layouts
import Qor.Components

// The top of a screen or popup: an optional back button, the title, and its children as trailing actions.
Rectangle {
    id: bar

    property string title
    // The title's objectName.
    property string titleName: "title"
    property string subtitle
    // Before the title, where there is no back button.
    property string icon
    // The back button's objectName; without one there is no back button.
    property string backName
    // Its accessible name.
    property string backText
    property string backIcon: "arrow_back"
    default property alias actions: actionRow.data

    signal back

    implicitWidth: 720
    implicitHeight: Theme.barHeight
    color: Theme.panel

    RowLayout {
        anchors { fill: parent; leftMargin: bar.backName ? Theme.gapSmall : Theme.gapLarge; rightMargin: Theme.gapSmall }
        spacing: bar.backName ? Theme.gapSmall : Theme.gap

        ToolButton {
            objectName: bar.backName
            flat: true
            icon: bar.backIcon
            text: bar.backText
            visible: bar.backName !== ""
            onTapped: bar.back()
        }

        Icon {
            color: Theme.accent
            name: bar.icon
            visible: bar.icon !== "" && bar.backName === ""
        }

        Column {
            Layout.fillWidth: true

            Label {
                objectName: bar.titleName
                width: parent.width
                font.bold: true
                font.pixelSize: bar.subtitle ? Theme.textLarge : Theme.textTitle
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.textBody
                text: bar.title
            }

            Label {
                objectName: "subtitle"
                width: parent.width
                color: Theme.textMuted
                font.pixelSize: Theme.textSmall
                text: bar.subtitle
                visible: text !== ""
            }
        }

        Row {
            id: actionRow

            spacing: Theme.gapSmall
        }
    }
}
