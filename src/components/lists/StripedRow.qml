import QtQuick
import Qor.Components

// A row of a StripedList: every other one is lighter, and the selected one bears the accent.
Pressable {
    id: row

    required property int index
    property bool selected: false

    objectName: "row:" + index
    // The scroll bar has a lane of its own.
    width: ListView.view ? ListView.view.width - Theme.tileGap : 0

    Accessible.role: Accessible.ListItem
    Accessible.selected: selected

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        border.color: Theme.accent
        border.width: row.selected ? Theme.border : 0
        color: row.down ? Theme.pressed : row.selected ? Theme.accentSoft
            : row.index % 2 === 0 ? Theme.stripeDark : Theme.stripeLight
        radius: Theme.radiusSmall
    }
}
