import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    required property SettingsView view

    HeaderBar {
        width: parent.width
        icon: "settings"
        title: Lang.labels["settings"]
    }
}
