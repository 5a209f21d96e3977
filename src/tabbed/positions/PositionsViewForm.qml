import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property PositionsView view

    component Caption: Label {
        width: parent.width
        bottomPadding: Theme.gap
        leftPadding: Theme.gapLarge
        topPadding: Theme.gap
        color: Theme.textMuted
        font.weight: Font.Medium
    }

    HeaderBar {
        id: header

        width: parent.width
        backName: "btn_back"
        backText: Lang.buttons["order_back.label"]
        title: Lang.titles["position_select"]
        onBack: page.view.back()

        BusyIndicator {
            objectName: "loading"
            visible: page.view.loading
        }
    }

    // The two lists share the height: the orders take what they need, up to half of it unless the tables
    // need less, and the tables the rest.
    Item {
        id: lists

        readonly property real room: height - ordersCaption.height - tablesCaption.height
        readonly property real ordersHeight: Math.min(orders.contentHeight,
                                                      Math.max(room / 2, room - tables.contentHeight))

        anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, Theme.readingWidth)
        visible: !page.view.failed

        Caption { id: ordersCaption; text: Lang.labels["orders"] }

        PositionList {
            id: orders

            objectName: "ordList"
            anchors.top: ordersCaption.bottom
            width: parent.width
            height: Math.max(0, lists.ordersHeight)
            model: page.view.orders
            onRowTapped: row => page.view.pickOrder(row)

            Accessible.name: ordersCaption.text
        }

        Caption { id: tablesCaption; anchors.top: orders.bottom; text: Lang.labels["tables"] }

        PositionList {
            id: tables

            objectName: "posList"
            anchors { top: tablesCaption.bottom; bottom: parent.bottom }
            width: parent.width
            model: page.view.tables
            onRowTapped: row => page.view.pickTable(row)

            Accessible.name: tablesCaption.text
        }
    }

    EmptyState {
        objectName: "positionsFailed"
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        icon: "wifi_off"
        text: Lang.labels["error_orders_retrieve"]
        visible: page.view.failed
    }
}
