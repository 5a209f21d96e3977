import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Single

Page {
    id: page

    required property TablesPopup view

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HeaderBar {
            Layout.fillWidth: true
            icon: "table_restaurant"
            title: Lang.titles["position_select"]
        }

        PlaceButtons {
            Layout.fillWidth: true
            Layout.margins: Theme.gap
            view: page.view
        }

        TextField {
            objectName: "order_name"
            Layout.fillWidth: true
            Layout.margins: Theme.gap
            Layout.topMargin: 0
            icon: "edit"
            prompt: Lang.inputBoxes["inp_new_order"]
            text: page.view.orderName
            visible: page.view.saveMode && !page.view.showsPlan
            onAccepted: page.view.saveOrder()
            onEdited: text => page.view.typeName(text)
        }

        Item {
            objectName: "tables_area"
            Layout.fillHeight: true
            Layout.fillWidth: true

            TableList {
                objectName: "pos_tables_orders"
                anchors.fill: parent
                chosenIndex: page.view.chosenRow
                model: page.view.rows
                visible: !page.view.loading && !page.view.failed && !page.view.showsPlan
                onRowTapped: index => page.view.chooseRow(index)
            }

            GraphicalTableContainer {
                objectName: "pos_graphical_tables_orders"
                anchors.fill: parent
                plan: page.view.plan
                visible: !page.view.loading && !page.view.failed && page.view.showsPlan
                onTableTapped: index => page.view.chooseTable(index)
            }

            BusyIndicator {
                objectName: "_busy"
                anchors.centerIn: parent
                visible: page.view.loading
            }

            EmptyState {
                objectName: "_failed"
                anchors.fill: parent
                icon: "wifi_off"
                text: Lang.labels["error_orders_retrieve"]
                visible: page.view.failed
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: action.implicitHeight + 2 * Theme.gap
            color: Theme.panel

            IconButton {
                id: cancel

                objectName: "btn_cancel"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.gap }
                width: 144
                borderColor: "transparent"
                icon: "close"
                text: Lang.buttons["cancel.label"]
                onTapped: page.view.leave()
            }

            TwoLineButton {
                id: action

                objectName: page.view.saveMode ? "btn_save" : "btn_open"
                anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                width: Math.min(parent.width - cancel.width - 3 * Theme.gap, Theme.readingWidth)
                borderColor: page.view.placeColor
                icon: page.view.saveMode ? "save" : "folder_open"
                primary: page.view.saveMode || page.view.chosenRow >= 0
                text: page.view.caption
                onTapped: page.view.saveMode ? page.view.saveOrder() : page.view.openOrder()
            }
        }
    }
}
