import QtQuick
import Qor.Components
import Qor.Tabbed

// The order screen outside split mode.
Item {
    id: body

    required property OrderDetailView view

    signal menuWanted
    signal paymentWanted

    OrderLineList {
        id: lines

        objectName: "artList"
        anchors { top: parent.top; bottom: operations.top; bottomMargin: Theme.gap }
        width: parent.width
        model: body.view.lines
        onLineTapped: (row, fromRight) => body.view.tapLine(row, fromRight)

        Accessible.name: Lang.buttons["order.label"]
    }

    EmptyState {
        anchors.fill: lines
        icon: "receipt_long"
        light: true
        text: Lang.labels["no_articles_to_show"]
        visible: lines.count === 0
    }

    OrderOperations {
        id: operations

        anchors.bottom: parent.bottom
        width: parent.width
        mainEnabled: lines.count > 0
        mainIcon: "save"
        mainName: "save"
        mainText: Lang.buttons["save.label"]
        total: body.view.total
        onMainWanted: body.view.save()
        onMenuWanted: body.menuWanted()
        onPaymentWanted: body.paymentWanted()

        ActionButton {
            objectName: "dis"
            width: Math.max(implicitWidth, operations.third)
            enabled: body.view.mayDiscount
            icon: "local_offer"
            text: body.view.discountLabel
            onTapped: body.view.askForDiscount()
        }
    }
}
