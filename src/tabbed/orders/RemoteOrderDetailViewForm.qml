import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property RemoteOrderDetailView view
    // The operations stand beside the lines.
    readonly property bool wide: width > height

    color: details.heading.color

    HeaderBar {
        id: bar

        width: parent.width
        backIcon: "close"
        backName: "close"
        backText: Lang.buttons["close.label"]
        title: details.heading.title
        titleName: "mytitle"
        onBack: page.view.back()
    }

    OrderDetails {
        id: details

        anchors.top: bar.bottom
        width: parent.width
        heading: page.view.heading
    }

    OrderLineList {
        id: lines

        objectName: "artList"
        anchors { top: details.bottom; bottom: page.wide ? parent.bottom : operations.top; bottomMargin: Theme.gap }
        width: page.wide ? operations.x - Theme.gap : parent.width
        allowsRododShortcuts: false
        model: page.view.lines
        visible: page.view.loaded

        Accessible.name: Lang.buttons["order.label"]
    }

    EmptyState {
        anchors.fill: lines
        icon: "receipt_long"
        ink: Theme.textOn(page.color)
        light: true
        text: Lang.labels["no_articles_to_show"]
        visible: page.view.loaded && lines.count === 0
    }

    BusyIndicator {
        objectName: "loading"
        anchors.centerIn: lines
        color: Theme.textOn(page.color)
        visible: !page.view.loaded && !page.view.failed
    }

    EmptyState {
        objectName: "linesFailed"
        anchors.fill: lines
        icon: "wifi_off"
        ink: Theme.textOn(page.color)
        light: true
        text: Lang.labels["error_lines_retrieve"]
        visible: page.view.failed
    }

    OrderOperations {
        id: operations

        anchors { bottom: parent.bottom; right: parent.right }
        width: page.wide ? Math.max(640, parent.width - 1200) : parent.width
        height: page.wide ? parent.height - details.y - details.height : implicitHeight
        beside: page.wide
        enabled: page.view.loaded
        mainIcon: "edit_note"
        mainName: "open"
        mainText: Lang.buttons["open.label"]
        total: page.view.total
        onMainWanted: page.view.takeOver()
        onMenuWanted: orderMenu.open()
        onPaymentWanted: paymentMenu.open()
    }

    ViewMenu {
        id: orderMenu

        items: page.view.orderMenu
        title: Lang.buttons["with_order.label"]
        onChosen: page.view.chooseCustomer()
    }

    ViewMenu {
        id: paymentMenu

        items: page.view.payments
        spent: page.view.spentPayments
        title: page.view.paymentTitle
        onChosen: index => page.view.pay(index)
    }
}
