import QtQuick
import Qor.Components
import Qor.Single

// The order's lines, what can be done to the selected one, and what the guest owes.
Panel {
    id: panel

    required property MainView view
    readonly property OrderSummary order: view.order
    readonly property bool hasLines: order.rows.count > 0
    readonly property bool hasSelection: order.selectedRow >= 0

    // Stays tappable while it does not apply, since the tap is answered by a mark.
    component SideButton: IconButton {
        property bool applies

        width: Theme.tileWidth
        height: 109
        borderColor: "transparent"
        captionColor: !applies ? Theme.textMuted : destructive ? Theme.danger : Theme.text
        flat: !applies
    }

    implicitHeight: 440

    Connections {
        target: panel.order

        function onRevealed(row) { list.positionViewAtIndex(row, ListView.Contain); }
    }

    OrderList {
        id: list

        objectName: "pos_order"
        anchors { left: parent.left; right: side.left; top: parent.top; bottom: footer.top; margins: Theme.gapSmall }
        anchors { rightMargin: 2; bottomMargin: 0 }
        model: panel.order.rows
        selectedRow: panel.order.selectedRow
        onRowTapped: row => panel.order.selectRow(row)
    }

    EmptyState {
        objectName: "emptyMsg"
        anchors.fill: list
        icon: "receipt_long"
        text: Lang.textBoxes["ordListHelp"]
        visible: !panel.hasLines
    }

    Column {
        id: side

        anchors { right: parent.right; top: parent.top; margins: Theme.gapSmall }
        spacing: Theme.gapSmall

        SideButton {
            objectName: "btn_edit"
            applies: panel.hasSelection
            icon: "edit"
            text: Lang.buttons["line_edit.label"]
            onTapped: panel.view.editLine()
        }

        SideButton {
            objectName: "btn_delete"
            applies: panel.hasSelection
            destructive: true
            icon: "delete"
            text: Lang.buttons["remove.label"]
            onTapped: panel.view.deleteLine()
        }

        SideButton {
            objectName: "btn_customer"
            applies: panel.hasLines
            icon: "person"
            text: Lang.buttons["customer.label"]
            onTapped: panel.view.chooseCustomer()
        }
    }

    OrderTotal {
        id: footer

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: Theme.gapLarge; rightMargin: Theme.gapLarge }
        order: panel.order
    }
}
