import QtQuick
import QtQuick.Layouts
import Qor.Components

// Something that keeps the terminal from starting.
Panel {
    id: notice

    property string icon
    property string title
    property string text

    implicitHeight: content.implicitHeight + 2 * Theme.gapLarge
    color: Theme.dangerSoft

    RowLayout {
        id: content

        anchors { fill: parent; margins: Theme.gapLarge }
        spacing: Theme.gapLarge

        Icon { color: Theme.danger; name: notice.icon; size: 48 }

        ColumnLayout {
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                font.bold: true
                font.pixelSize: Theme.textLarge
                text: notice.title
                visible: text !== ""
                wrapMode: Text.Wrap
            }

            Label {
                Layout.fillWidth: true
                text: notice.text
                wrapMode: Text.Wrap
            }
        }
    }
}
