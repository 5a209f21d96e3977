import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    required property OrdersView view

    HeaderBar {
        width: parent.width
        icon: "receipt_long"
        title: Lang.labels["orders"]
    }
}
