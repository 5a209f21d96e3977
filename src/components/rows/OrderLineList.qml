pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// A light list of order lines with their prices; its model is an OrderLineModel. Rows are named "line:0"...
// The rows leave room at the right for the scroll bar, beside the plus and minus marks.
ScrollList {
    id: list

    readonly property int markRoom: 12
    property bool allowsRododShortcuts: true
    property int selectedRow: -1

    signal lineTapped(int row, real fromRight)

    delegate: ArticleOrderItemRenderer {
        required property int index

        objectName: "line:" + index
        width: list.width - list.markRoom
        allowsRododShortcuts: list.allowsRododShortcuts
        selected: index === list.selectedRow
        showPrices: true
        onTapped: x => list.lineTapped(index, width - x)
    }

    MoreBelow { target: list }

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        color: Theme.paperPressed
    }
}
