import QtQuick
import Qor.Components

// One choice of a Sheet.
Pressable {
    id: row

    property string icon
    property color tint: Theme.accent

    width: ListView.view ? ListView.view.width : 0
    height: Theme.barHeight
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        color: row.down ? Theme.pressed : Theme.raised
        radius: Theme.radius
    }

    Icon {
        id: glyph

        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        color: row.tint
        name: row.icon
        size: 44
    }

    Label {
        anchors { left: glyph.right; right: parent.right; margins: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        font.pixelSize: Theme.textLarge
        font.weight: Font.Medium
        maximumLineCount: 2
        text: row.text
        wrapMode: Text.Wrap
    }
}
