pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Single

// Where an order comes from and where it goes. What applies now stands out; the rest answers with a mark.
Row {
    id: actions

    required property MainView view
    readonly property bool hasLines: view.order.rows.count > 0

    component Step: ActionButton {
        property bool applies

        width: (actions.width - 2 * actions.spacing) / 3
        height: actions.height
        borderColor: applies && !primary ? Theme.accent : "transparent"
        captionColor: primary ? Theme.accentText : applies ? Theme.accent : Theme.textMuted
        faceColor: primary ? (down ? Theme.accentPressed : Theme.accent)
            : down ? Theme.pressed : applies ? Theme.accentSoft : Theme.panel
        textSize: Theme.textLarge
    }

    height: 96
    spacing: Theme.tileGap

    Step {
        objectName: "btn_open"
        applies: !actions.hasLines
        icon: "table_restaurant"
        text: Lang.buttons["open.label"]
        onTapped: actions.view.openTable()
    }

    Step {
        objectName: "btn_save"
        applies: actions.hasLines
        icon: "send"
        text: Lang.buttons["save.label"]
        onTapped: actions.view.saveToTable()
    }

    Step {
        objectName: "btn_payment"
        applies: actions.hasLines
        icon: "payments"
        primary: applies
        text: Lang.labels["payment"]
        onTapped: actions.view.pay()
    }
}
