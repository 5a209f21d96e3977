import QtQuick
import Qor.Components

// The foot of an order's screen: its total, and the buttons for the menu, the main action and the payment.
// Its children stand to the left of the total.
Rectangle {
    id: foot

    property string total
    property string mainName
    property string mainText
    property string mainIcon
    property bool mainEnabled: true
    default property alias beside: corner.data
    readonly property real third: (buttons.width - 2 * buttons.spacing) / 3

    signal menuWanted
    signal mainWanted
    signal paymentWanted

    objectName: "operations"
    height: 232
    color: Theme.panel

    Row {
        id: corner

        x: Theme.gap
        y: Theme.gap
    }

    Label {
        objectName: "total"
        anchors { left: corner.right; right: parent.right; top: parent.top; margins: Theme.gap }
        height: Theme.touchSize
        font.bold: true
        font.pixelSize: Theme.textTotal
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignRight
        text: foot.total
    }

    Row {
        id: buttons

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: 96
        spacing: Theme.gap

        ActionButton {
            objectName: "menu"
            width: foot.third
            height: parent.height
            icon: "more_horiz"
            text: Lang.buttons["with_order.label"]
            onTapped: foot.menuWanted()
        }

        ActionButton {
            objectName: foot.mainName
            width: foot.third
            height: parent.height
            borderColor: enabled ? Theme.accent : "transparent"
            enabled: foot.mainEnabled
            icon: foot.mainIcon
            iconColor: enabled ? Theme.accent : captionColor
            text: foot.mainText
            onTapped: foot.mainWanted()
        }

        ActionButton {
            objectName: "checkout"
            width: foot.third
            height: parent.height
            icon: "payments"
            primary: true
            text: Lang.labels["payment"]
            onTapped: foot.paymentWanted()
        }
    }
}
