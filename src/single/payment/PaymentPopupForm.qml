pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components
import Qor.Single

PopupFrame {
    id: frame

    required property PaymentPopup popup
    readonly property int methodPitch: 90 + Theme.gapSmall
    // Half a button more shows that the list goes on.
    readonly property real methodsInView: Math.max(3, Math.min(popup.methods.count, 5.5))

    contentHeight: methodsInView * methodPitch + Theme.gap + invoice.height
    icon: "payments"
    padding: Theme.gapLarge
    title: Lang.labels["payment"]
    onBackdropTapped: popup.close()

    Item {
        anchors.fill: parent

        ScrollList {
            id: methods

            objectName: "place_payment_btns"
            anchors { top: parent.top; bottom: invoice.top; bottomMargin: Theme.gapLarge - 1; topMargin: -1 }
            width: 256 + Theme.gap
            model: frame.popup.methods
            spacing: Theme.gapSmall
            topMargin: 1

            delegate: ArticleGroupSparkButton {
                required property int index
                required property double methodId
                required property string name

                objectName: "payment:" + methodId
                width: 256
                borderColor: "#444444"
                selected: index === frame.popup.chosen
                text: name
                textSize: Theme.textLarge
                onTapped: frame.popup.choose(index)
            }
        }

        EmptyState {
            anchors.fill: methods
            icon: "money_off"
            text: Lang.labels["payment_list_none"]
            visible: frame.popup.methods.count === 0
        }

        AmountDue {
            anchors { left: methods.right; right: parent.right; top: parent.top; bottom: invoice.top; bottomMargin: Theme.gapLarge }
            customer: frame.popup.customer
            total: frame.popup.total
        }

        TwoLineButton {
            id: invoice

            objectName: "btn_invoice"
            anchors.bottom: parent.bottom
            width: parent.width
            icon: "print"
            primary: frame.popup.methods.count > 0
            text: frame.popup.caption
            onTapped: frame.popup.invoice()
        }
    }
}
