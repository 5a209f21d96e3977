import QtQuick
import Qor.Components
import Qor.Single

Page {
    required property MainView view

    HeaderBar {
        width: parent.width
        icon: "restaurant_menu"
        title: Lang.labels["articles"]
    }
}
