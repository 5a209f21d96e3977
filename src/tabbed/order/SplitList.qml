import QtQuick
import Qor.Components
import Qor.Tabbed

// One side of a split bill. A tap only selects.
OrderLineList {
    id: list

    required property SplitSide side

    allowsRododShortcuts: false
    model: side.lines
    selectedRow: side.selectedRow
    onLineTapped: row => side.selectedRow = row

    EmptyState {
        parent: list
        anchors.fill: parent
        icon: "call_split"
        light: true
        text: Lang.labels["split_side_empty"]
        visible: list.count === 0
    }
}
