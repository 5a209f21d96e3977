import QtQuick
import QtQuick.Layouts
import Qor.Components

// A heading, and under it the settings that belong together.
ColumnLayout {
    id: section

    property string title
    property string icon

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Row {
        leftPadding: Theme.gapTiny
        spacing: Theme.gapSmall

        Icon {
            color: Theme.accent
            name: section.icon
            size: Theme.textBody
        }

        Label {
            height: Theme.textBody
            color: Theme.textMuted
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
            font.pixelSize: Theme.textSmall
            font.weight: Font.Medium
            text: section.title
        }
    }
}
