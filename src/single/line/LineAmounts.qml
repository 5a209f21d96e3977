pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Single

// The line popup's first section: quantity, price and discount.
ScrollColumn {
    id: amounts

    required property ArticlePopup popup

    // Level with the quantity's box, also while a message stands below it.
    component StepButton: ToolButton {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: quantity.boxTop
        Layout.preferredHeight: 128
        Layout.preferredWidth: 168
    }

    objectName: "amounts"
    padding: 0
    spacing: Theme.gapLarge
    // The popup's form is kept for the next line, which starts at the top.
    onPopupChanged: contentY = 0

    RowLayout {
        spacing: Theme.gap

        StepButton {
            objectName: "btn_minus"
            icon: "remove"
            text: Lang.buttons["qty_less.label"]
            onTapped: amounts.popup.stepQuantity(-1)
        }

        NumberInput {
            id: quantity

            objectName: "inp_qty"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight + 128 - Theme.touchSize
            caption: Lang.labels["line_quantity"]
            captionName: "txt_qty"
            error: amounts.popup.qtyRefusal
            text: amounts.popup.qty
            textSize: Theme.textTotal
            onEdited: text => amounts.popup.qty = text
            onEditingFinished: amounts.popup.settleFields()
        }

        StepButton {
            objectName: "btn_plus"
            icon: "add"
            text: Lang.buttons["qty_more.label"]
            onTapped: amounts.popup.stepQuantity(1)
        }
    }

    RowLayout {
        spacing: Theme.gap

        NumberInput {
            objectName: "inp_price"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            caption: Lang.labels["line_price"]
            captionName: "txt_price"
            error: amounts.popup.priceRefusal
            enabled: amounts.popup.mayChangePrice
            icon: enabled ? "" : "lock"
            text: amounts.popup.price
            onEdited: text => amounts.popup.price = text
            onEditingFinished: amounts.popup.settleFields()
        }

        NumberInput {
            objectName: "inp_discount"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            caption: Lang.labels["line_discount"]
            captionName: "txt_discount"
            enabled: amounts.popup.mayChangeDiscount
            icon: enabled ? "" : "lock"
            text: amounts.popup.discount
            unit: "%"
            onEdited: text => amounts.popup.discount = text
            onEditingFinished: amounts.popup.settleFields()
        }
    }

    TextField {
        objectName: "inp_total_with_discount"
        Layout.fillWidth: true
        caption: Lang.labels["line_total_with_discount"]
        captionName: "txt_total_with_discount"
        horizontalAlignment: TextInput.AlignHCenter
        readOnly: true
        text: amounts.popup.total
        textSize: Theme.textTitle
    }
}
