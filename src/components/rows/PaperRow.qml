import QtQuick
import Qor.Components

// The ground of a row in a light list.
Pressable {
    id: row

    property bool selected: false

    width: ListView.view ? ListView.view.width : 0

    Accessible.role: Accessible.ListItem
    Accessible.selected: selected

    Rectangle {
        width: parent.width
        height: parent.height - 1
        color: row.down ? Theme.paperPressed : row.selected ? Theme.paperSelected : Theme.paperRaised
    }
}
