pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property OrderDetailView view

    color: view.heading.color

    HeaderBar {
        id: bar

        width: parent.width
        backIcon: "close"
        backName: "close"
        backText: Lang.buttons["close.label"]
        title: page.view.heading.title
        onBack: page.view.back()

        ActionButton {
            objectName: "reset"
            icon: "undo"
            text: Lang.buttons["split_reset.label"]
            visible: page.view.isSplit
            onTapped: page.view.endSplit()
        }
    }

    OrderDetails {
        id: details

        anchors.top: bar.bottom
        width: parent.width
        heading: page.view.heading
    }

    Item {
        anchors { top: details.bottom; bottom: parent.bottom }
        width: parent.width

        WholeOrder {
            anchors.fill: parent
            view: page.view
            visible: !page.view.isSplit
            onMenuWanted: orderMenu.open()
            onPaymentWanted: leftMenu.open()
        }

        // Made only when it is wanted, which keeps the screen quick to open.
        Repeater {
            model: page.view.isSplit ? 1 : 0

            SplitOrder {
                width: page.width
                height: page.height - details.y - details.height
                view: page.view
                onLeftPaymentWanted: leftMenu.open()
                onRightPaymentWanted: rightMenu.open()
            }
        }
    }

    ViewMenu {
        id: orderMenu

        items: page.view.orderMenu
        title: Lang.buttons["with_order.label"]
        onChosen: (index, name) => page.view.choose(name)
    }

    ViewMenu {
        id: leftMenu

        items: page.view.leftPayments
        title: page.view.leftPaymentTitle
        onChosen: index => page.view.payLeft(index)
    }

    ViewMenu {
        id: rightMenu

        items: page.view.rightPayments
        title: page.view.rightSide.paymentTitle
        onChosen: index => page.view.payRight(index)
    }

    Connections {
        target: page.view

        // An open menu would pay something other than what the waiter opened it for.
        function onOrderChanged() {
            leftMenu.close();
            rightMenu.close();
        }
    }
}
