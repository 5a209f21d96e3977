import QtQuick
import Qor.Components
import Qor.Single

// The running total, and beside it the customer with their discount.
Item {
    id: line

    required property OrderSummary order

    height: Theme.touchSize

    Label {
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: customer.text ? -height / 2 : 0 }
        color: Theme.textMuted
        text: Lang.labels["order_total"]
    }

    Label {
        id: customer

        objectName: "pos_info"
        anchors { left: parent.left; right: total.left; rightMargin: Theme.gap; top: parent.verticalCenter }
        color: Theme.accent
        font.pixelSize: Theme.textSmall
        font.weight: Font.Medium
        text: line.order.customer
    }

    Label {
        id: total

        objectName: "pos_total"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        color: line.order.rows.count > 0 ? Theme.text : Theme.textMuted
        font.bold: true
        font.pixelSize: Theme.textTotal
        text: line.order.total
    }
}
