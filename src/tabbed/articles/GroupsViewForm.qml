import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    required property GroupsView view

    HeaderBar {
        width: parent.width
        icon: "restaurant_menu"
        title: Lang.labels["articles"]
    }
}
