import QtQuick
import Qor.Components
import Qor.Tabbed

// The order screen outside split mode. On a wide screen the operations stand beside the lines.
Item {
    id: body

    required property OrderDetailView view
    readonly property bool wide: width > height

    signal menuWanted
    signal paymentWanted

    OrderLineList {
        id: lines

        objectName: "artList"
        anchors { top: parent.top; bottom: body.wide ? parent.bottom : operations.top; bottomMargin: Theme.gap }
        width: body.wide ? operations.x - Theme.gap : parent.width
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

        anchors { bottom: parent.bottom; right: parent.right }
        width: body.wide ? Math.max(640, parent.width - 1200) : parent.width
        height: body.wide ? parent.height : implicitHeight
        beside: body.wide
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
            width: Math.max(implicitWidth, operations.cornerWidth)
            enabled: body.view.mayDiscount
            icon: "local_offer"
            text: body.view.discountLabel
            onTapped: body.view.askForDiscount()
        }
    }
}
