import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property OrdersView view

    // A drawing over a short caption; the accessible name says it in full.
    component Toggle: IconButton {
        required property string picture
        required property string fullName

        Layout.preferredHeight: Theme.touchSize
        Layout.preferredWidth: 124
        borderColor: "transparent"
        imageSource: "qrc:/assets/" + picture + ".svg"
        opacity: enabled ? 1 : 0.6

        Accessible.name: fullName
    }

    Rectangle {
        id: header

        width: parent.width
        height: Theme.barHeight
        color: Theme.panel

        ActionButton {
            objectName: "mytitle"
            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            icon: "refresh"
            iconColor: Theme.accent
            text: page.view.title
            textSize: Theme.textTitle
            onTapped: page.view.loadOrders()
        }

        OrderButton {
            anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            summary: page.view.order
            onTapped: page.view.openOrder()
        }
    }

    RowLayout {
        id: tools

        anchors { top: header.bottom; margins: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, Theme.readingWidth) - 2 * Theme.gapSmall
        spacing: Theme.gapSmall

        TextField {
            objectName: "search"
            Layout.fillWidth: true
            icon: "search"
            prompt: Lang.inputBoxes["inp_search"]
            text: page.view.search
            onEdited: text => page.view.search = text
            onAccepted: page.view.dropFocus()
        }

        Toggle {
            objectName: "chk_order_self"
            borderColor: page.view.ownOrders ? Theme.accent : "transparent"
            enabled: page.view.mayShowAll
            fullName: Lang.checkBoxes["chk_order_self.label"]
            picture: page.view.ownOrders ? "ico_users_ok" : "ico_users"
            text: Lang.labels["orders_mine"]
            onTapped: page.view.toggleOwnOrders()

            Accessible.role: Accessible.CheckBox
            Accessible.checked: page.view.ownOrders
        }

        Toggle {
            objectName: "merge"
            fullName: Lang.buttons["orders_merge.label"]
            picture: "ico_merge"
            text: Lang.labels["orders_merge"]
            onTapped: page.view.merge()
        }
    }

    PositionList {
        id: list

        objectName: "ordList"
        anchors { top: tools.bottom; topMargin: Theme.gapSmall; bottom: parent.bottom }
        width: parent.width
        model: page.view.rows
        selectedRow: page.view.selectedRow
        onRowTapped: row => page.view.view(row)

        Accessible.name: Lang.titles["orders"]
    }

    BusyIndicator {
        objectName: "_busy"
        anchors.centerIn: list
        color: Theme.inkAccent
        visible: page.view.busy
    }

    EmptyState {
        objectName: "noOrders"
        anchors.fill: list
        icon: "search_off"
        light: true
        text: Lang.labels["orders_none_found"]
        visible: list.count === 0 && page.view.search !== "" && !page.view.busy
    }

    EmptyState {
        objectName: "ordersFailed"
        anchors.fill: list
        icon: "wifi_off"
        light: true
        text: Lang.labels["error_orders_retrieve"]
        visible: page.view.failed
    }
}
