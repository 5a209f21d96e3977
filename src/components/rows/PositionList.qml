pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// A light list of orders or tables; its model is a PositionModel. Rows are named "row:0"... Where it is
// wide enough for two rows of a readable width, they stand two abreast.
GridView {
    id: list

    property int selectedRow: -1
    readonly property int columns: width >= 1.6 * Theme.readingWidth ? 2 : 1

    signal rowTapped(int row)

    boundsBehavior: Flickable.StopAtBounds
    cellWidth: Math.floor(width / columns)
    cellHeight: 132
    clip: true
    currentIndex: -1
    keyNavigationEnabled: false

    Accessible.role: Accessible.List

    delegate: PositionItemRenderer {
        required property int index

        objectName: "row:" + index
        // Side by side, the rows keep a seam between them.
        width: list.cellWidth - (list.columns > 1 ? Theme.gapTiny : 0)
        height: list.cellHeight
        selected: index === list.selectedRow
        onTapped: list.rowTapped(index)
    }

    ScrollMark { target: list }

    MoreBelow { target: list }

    Rectangle {
        parent: list
        anchors.fill: parent
        z: -1
        color: Theme.paperPressed
    }
}
