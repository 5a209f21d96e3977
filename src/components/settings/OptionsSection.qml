import QtQuick
import QtQuick.Layouts
import Qor.Components

// The waiter's own options. Its children are the check boxes that only one screen set has.
SettingsSection {
    id: section

    required property SettingsScreen settings
    property color uncheckedColor: Theme.textDisabled
    default property alias boxes: ownBoxes.data

    icon: "tune"
    title: Lang.labels["settings_options"]

    Panel {
        Layout.fillWidth: true
        implicitHeight: column.height

        Column {
            id: column

            width: parent.width

            CheckBox {
                objectName: "chk_order_self"
                width: parent.width
                checked: section.settings.ordersSelf
                enabled: section.settings.ordersSelfChangeable
                text: Lang.checkBoxes["chk_order_self.label"]
                uncheckedColor: section.uncheckedColor
                onToggled: checked => section.settings.setOrdersSelf(checked)
            }

            Column {
                id: ownBoxes

                width: parent.width
            }

            CheckBox {
                objectName: "PAXPayment"
                width: parent.width
                checked: section.settings.cardTerminal
                text: Lang.checkBoxes["chk_card_terminal.label"]
                uncheckedColor: section.uncheckedColor
                onToggled: checked => section.settings.setCardTerminal(checked)
            }
        }
    }
}
