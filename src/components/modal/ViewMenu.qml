pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// A menu of item buttons over a screen; open() shows it. Each item's objectName is its name.
Sheet {
    id: menu

    // Of {name, label, styleName}, as menuItem() makes them.
    property var items: []
    // The indexes of the items that no longer respond.
    property var spent: []
    readonly property var styles: ({
        CLIENTButton: { icon: "person", tint: Theme.info },
        YESButton: { icon: "call_split", tint: Theme.accent },
        NOButton: { icon: "delete", tint: Theme.danger },
        CASHButton: { icon: "payments", tint: Theme.accent },
        CARDButton: { icon: "credit_card", tint: Theme.info },
        PAYButton: { icon: "account_balance_wallet", tint: Theme.text },
        RAINBOWButton: { icon: "looks", tint: Theme.warning }
    })

    // The menu has closed by then.
    signal chosen(int index, string name)

    objectName: "ViewMenu"
    model: items
    delegate: SheetRow {
        required property int index
        required property var modelData
        readonly property string styleName: modelData.styleName
        readonly property var look: menu.styles[styleName] ?? { icon: "chevron_right", tint: Theme.text }

        objectName: modelData.name
        enabled: !menu.spent.includes(index)
        icon: look.icon
        text: modelData.label
        tint: look.tint
        onTapped: {
            menu.close();
            menu.chosen(index, modelData.name);
        }
    }
}
