pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property ClientsView view

    HeaderBar {
        id: header

        width: parent.width
        backName: "btn_back"
        backText: Lang.buttons["order_back.label"]
        title: Lang.titles["clients"]
        onBack: page.view.back()
    }

    Rectangle {
        anchors { top: header.bottom; bottom: actions.top; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, Theme.readingWidth)
        color: Theme.paper

        ScrollList {
            objectName: "cltList"
            anchors.fill: parent
            model: page.view.rows
            reuseItems: true
            delegate: ClientItemRenderer {
                required property int index
                required property string customerId

                objectName: "customer:" + customerId
                width: ListView.view.width
                onTapped: page.view.pick(index)
            }

            Accessible.name: header.title
        }

        EmptyState {
            objectName: "empty"
            anchors.fill: parent
            icon: "groups"
            light: true
            text: Lang.labels["client_list_none"]
            visible: page.view.rows.count === 0
        }
    }

    Item {
        id: actions

        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.readingWidth)
        height: Theme.touchSize

        ActionButton {
            objectName: "remove"
            anchors.fill: parent
            destructive: true
            icon: "person_remove"
            text: Lang.labels["client_remove_from_order"]
            visible: page.view.hasCustomer
            onTapped: page.view.remove()
        }

        ActionButton {
            objectName: "add"
            anchors.fill: parent
            icon: "person_add"
            primary: true
            text: Lang.labels["client_add_new"]
            visible: !page.view.hasCustomer
            onTapped: page.view.add()
        }
    }
}
