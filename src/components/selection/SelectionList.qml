import QtQuick
import Qor.Components

// A list to choose from. Give it a `selection` from C++ and one of the item renderers as its delegate.
ScrollList {
    id: list

    required property Selection selection
    property alias emptyIcon: empty.icon
    property alias emptyText: empty.text

    anchors.fill: parent
    model: selection.rows
    spacing: Theme.gapSmall

    MouseArea {
        y: list.contentHeight
        width: list.width
        height: Math.max(0, list.height - y)
        onClicked: list.selection.tap(-1)
    }

    EmptyState {
        id: empty

        anchors.fill: parent
        visible: list.count === 0
    }
}
