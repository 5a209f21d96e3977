pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// The tables and orders of the register. Its model is a TableRows; the screen owns the choice.
ScrollList {
    id: list

    property int chosenIndex: -1

    signal rowTapped(int index)

    delegate: TableItemRenderer {
        required property int index

        objectName: "row:" + index
        width: list.width
        ground: index % 2 === 0 ? "#000000" : "#222222"
        selected: index === list.chosenIndex
        onTapped: list.rowTapped(index)
    }
}
