import QtQuick
import QtQuick.Layouts
import Qor.Components

// The register's address, and the button that synchronises with it.
SettingsSection {
    id: section

    required property SettingsScreen settings

    icon: "point_of_sale"
    title: Lang.labels["settings_register"]

    RowLayout {
        spacing: Theme.gapSmall

        TextField {
            id: ip

            objectName: "ip"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            keyboard: Qt.ImhUrlCharactersOnly | Qt.ImhPreferNumbers | Qt.ImhNoPredictiveText
            prompt: Lang.inputBoxes["inp_serverIP"]
            text: section.settings.address
            onAccepted: dropFocus()
        }

        ActionButton {
            objectName: "sync"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            icon: "sync"
            primary: true
            text: Lang.buttons["sync_tables.label"]
            onTapped: section.settings.synchronise(ip.text)
        }
    }
}
