import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property PositionsView view

    component Caption: Label {
        Layout.margins: Theme.gap
        Layout.leftMargin: Theme.gapLarge
        color: Theme.textMuted
        font.weight: Font.Medium
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        HeaderBar {
            Layout.fillWidth: true
            backName: "btn_back"
            backText: Lang.buttons["order_back.label"]
            title: Lang.titles["position_select"]
            onBack: page.view.back()

            BusyIndicator {
                objectName: "loading"
                visible: page.view.loading
            }
        }

        Caption { id: ordersCaption; text: Lang.labels["orders"] }

        PositionList {
            objectName: "ordList"
            Layout.fillHeight: true
            Layout.fillWidth: true
            model: page.view.orders
            onRowTapped: row => page.view.pickOrder(row)

            Accessible.name: ordersCaption.text
        }

        Caption { id: tablesCaption; text: Lang.labels["tables"] }

        PositionList {
            objectName: "posList"
            Layout.fillHeight: true
            Layout.fillWidth: true
            model: page.view.tables
            onRowTapped: row => page.view.pickTable(row)

            Accessible.name: tablesCaption.text
        }
    }
}
