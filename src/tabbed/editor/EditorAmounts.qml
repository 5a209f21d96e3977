pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

// The line editor's quantity and discount.
ColumnLayout {
    id: amounts

    required property ListItem_ArticleDetails view

    // All four steps look alike; only their captions tell them apart.
    component StepButton: ActionButton {
        required property real step

        Layout.alignment: Qt.AlignBottom
        Layout.preferredWidth: 112
        text: amounts.view.stepCaption(step)
        textSize: Theme.textLarge
        onTapped: amounts.view.stepQuantity(step)
    }

    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gapSmall

        StepButton { objectName: "qty_minus"; step: -1 }
        StepButton { objectName: "qty_minus_dec"; step: -0.1 }

        NumberInput {
            id: quantity

            objectName: "qty"
            Layout.fillWidth: true
            error: amounts.view.qtyRefusal
            errorBelow: false
            prompt: Lang.labels["line_quantity"]
            text: amounts.view.qty
            onEdited: text => amounts.view.qty = text
            onEditingFinished: amounts.view.settleFields()
        }

        StepButton { objectName: "qty_plus_dec"; step: 0.1 }
        StepButton { objectName: "qty_plus"; step: 1 }
    }

    // The whole width, as the quantity field is narrow.
    Label {
        objectName: "qty_refusal"
        Layout.fillWidth: true
        leftPadding: Theme.gapTiny
        color: Theme.danger
        font.pixelSize: Theme.textSmall
        text: amounts.view.qtyRefusal
        visible: text !== ""
        wrapMode: Text.Wrap
    }

    // The discount field stands right below the quantity field.
    Item {
        Layout.fillWidth: true
        implicitHeight: discount.height

        Label {
            anchors { left: parent.left; right: discount.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            color: Theme.textMuted
            elide: Text.ElideRight
            leftPadding: Theme.gapTiny
            text: Lang.inputBoxes["inp_discount"]
        }

        NumberInput {
            id: discount

            objectName: "dis"
            x: quantity.x
            width: quantity.width
            enabled: amounts.view.mayChangeDiscount
            icon: enabled ? "" : "lock"
            prompt: amounts.view.discountPrompt
            text: amounts.view.discount
            unit: "%"
            onEdited: text => amounts.view.discount = text
            onEditingFinished: amounts.view.settleFields()
        }
    }
}
