pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// The messages of a MessageRows model, oldest first.
StripedList {
    id: list

    delegate: MessageItemRenderer {
        selected: index === list.selectedRow
        onTapped: list.rowTapped(index)
    }
}
