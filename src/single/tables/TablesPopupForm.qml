import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Single

Page {
    id: page

    required property TablesPopup view
    // On a wide screen the places go down beside the actions, and the plan has the height.
    readonly property bool wide: width > height

    PlaceButtons {
        parent: page.wide ? bottomSlot : topSlot
        anchors.fill: parent
        view: page.view
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HeaderBar {
            Layout.fillWidth: true
            icon: "table_restaurant"
            title: Lang.titles["position_select"]
        }

        Item {
            id: topSlot

            Layout.fillWidth: true
            Layout.margins: Theme.gap
            implicitHeight: Theme.tileHeight + 2 * Theme.gapTiny
            visible: !page.wide
        }

        TextField {
            objectName: "order_name"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.maximumWidth: Theme.readingWidth
            Layout.margins: Theme.gap
            Layout.topMargin: 0
            icon: "edit"
            prompt: page.view.namePrompt
            text: page.view.orderName
            visible: page.view.showsNameField
            onAccepted: page.view.saveOrder()
            onEdited: text => page.view.typeName(text)
        }

        Item {
            objectName: "tables_area"
            Layout.fillHeight: true
            Layout.fillWidth: true

            TableList {
                objectName: "pos_tables_orders"
                anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                // Name and price stay within a glance of each other on a wide screen.
                width: Math.min(parent.width, Theme.readingWidth)
                chosenIndex: page.view.chosenRow
                model: page.view.rows
                visible: page.view.showsList
                onRowTapped: index => page.view.chooseRow(index)
            }

            GraphicalTableContainer {
                objectName: "pos_graphical_tables_orders"
                anchors.fill: parent
                plan: page.view.plan
                visible: page.view.showsPlan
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

            Item {
                id: bottomSlot

                anchors { left: parent.left; right: cancel.left; verticalCenter: parent.verticalCenter; margins: Theme.gap }
                height: Theme.tileHeight + 2 * Theme.gapTiny
                visible: page.wide
            }

            // Cancel stands beside the next step on a wide screen too.
            IconButton {
                id: cancel

                objectName: "btn_cancel"
                anchors { top: parent.top; bottom: parent.bottom; margins: Theme.gap }
                anchors.left: page.wide ? undefined : parent.left
                anchors.right: page.wide ? action.left : undefined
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
                primary: page.view.actionReady
                text: page.view.caption
                onTapped: page.view.saveMode ? page.view.saveOrder() : page.view.openOrder()
            }
        }
    }
}
