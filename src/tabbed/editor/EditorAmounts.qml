pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Tabbed

// The line editor's quantity and discount.
ColumnLayout {
    id: amounts

    required property ListItem_ArticleDetails view

    component StepButton: ActionButton {
        required property real step

        Layout.alignment: Qt.AlignBottom
        Layout.preferredWidth: 112
        text: amounts.view.stepCaption(step)
        textSize: Math.abs(step) < 1 ? Theme.textBody : Theme.textTitle
        onTapped: amounts.view.stepQuantity(step)
    }

    component Sign: Label {
        color: Theme.textMuted
        font.pixelSize: Theme.textTitle
        horizontalAlignment: Text.AlignHCenter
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
            prompt: Lang.labels["line_quantity"]
            text: amounts.view.qty
            onEdited: text => amounts.view.qty = text
            onEditingFinished: amounts.view.settleFields()
        }

        StepButton { objectName: "qty_plus_dec"; step: 0.1 }
        StepButton { objectName: "qty_plus"; step: 1 }
    }

    // The discount field stands right below the quantity field.
    Item {
        Layout.fillWidth: true
        implicitHeight: discount.height

        Label {
            anchors { left: parent.left; right: minus.left; verticalCenter: parent.verticalCenter }
            color: Theme.textMuted
            leftPadding: Theme.gapTiny
            text: Lang.inputBoxes["inp_discount"]
        }

        Sign {
            id: minus

            objectName: "minus"
            anchors { right: discount.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            text: "−"
        }

        NumberInput {
            id: discount

            objectName: "dis"
            x: quantity.x
            width: quantity.width
            enabled: amounts.view.mayChangeDiscount
            prompt: amounts.view.discountPrompt
            text: amounts.view.discount
            onEdited: text => amounts.view.discount = text
            onEditingFinished: amounts.view.settleFields()
        }

        Sign {
            objectName: "percent"
            anchors { left: discount.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
            text: "%"
        }
    }
}
