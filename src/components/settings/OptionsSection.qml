import QtQuick
import QtQuick.Layouts
import Qor.Components

// The waiter's own options. Its children are the OptionBoxes that only one screen set has.
SettingsSection {
    id: section

    required property SettingsScreen settings
    property color uncheckedColor: Theme.textDisabled
    property alias columns: grid.columns
    default property alias boxes: grid.data

    icon: "tune"
    title: Lang.labels["settings_options"]

    Panel {
        Layout.fillWidth: true
        implicitHeight: grid.height

        GridLayout {
            id: grid

            width: parent.width
            columnSpacing: 0
            columns: 1
            rowSpacing: 0

            OptionBox {
                objectName: "chk_order_self"
                checked: section.settings.ordersSelf
                enabled: section.settings.ordersSelfChangeable
                text: Lang.checkBoxes["chk_order_self.label"]
                uncheckedColor: section.uncheckedColor
                onToggled: checked => section.settings.setOrdersSelf(checked)
            }

            OptionBox {
                objectName: "PAXPayment"
                checked: section.settings.cardTerminal
                text: Lang.checkBoxes["chk_card_terminal.label"]
                uncheckedColor: section.uncheckedColor
                onToggled: checked => section.settings.setCardTerminal(checked)
            }
        }
    }
}
