pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// A light list of orders or tables; its model is a PositionModel. Rows are named "row:0"...
ScrollList {
    id: list

    property int selectedRow: -1

    signal rowTapped(int row)

    delegate: PositionItemRenderer {
        required property int index

        objectName: "row:" + index
        selected: index === list.selectedRow
        onTapped: list.rowTapped(index)
    }

    MoreBelow { target: list }

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        color: Theme.paperPressed
    }
}
