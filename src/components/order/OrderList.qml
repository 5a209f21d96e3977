pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// The lines of an OrderRows model, newest first.
StripedList {
    id: list

    delegate: OrderItemRenderer {
        selected: index === list.selectedRow
        onTapped: list.rowTapped(index)
    }
}
