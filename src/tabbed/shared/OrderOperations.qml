import QtQuick
import Qor.Components

// The foot of an order's screen: its total, and the buttons for the menu, the main action and the payment.
// Its children stand to the left of the total. Beside the lines, on a wide screen, it is a column: its
// children on top, the total under them and the buttons at the foot, the payment lowest.
Rectangle {
    id: foot

    property string total
    property string mainName
    property string mainText
    property string mainIcon
    property bool mainEnabled: true
    property bool beside: false
    default property alias corner: corner.data
    readonly property real third: (buttons.width - 2 * buttons.spacing) / 3
    // How wide a child of the corner is.
    readonly property real cornerWidth: beside ? width - 2 * Theme.gap : third
    readonly property real buttonWidth: beside ? buttons.width : third

    signal menuWanted
    signal mainWanted
    signal paymentWanted

    objectName: "operations"
    implicitHeight: 232
    color: Theme.panel

    Row {
        id: corner

        x: Theme.gap
        y: Theme.gap
    }

    Label {
        objectName: "total"
        anchors {
            left: foot.beside ? parent.left : corner.right
            right: parent.right
            top: foot.beside ? corner.bottom : parent.top
            margins: Theme.gap
        }
        height: foot.beside ? 2 * Theme.touchSize : Theme.touchSize
        font.bold: true
        font.pixelSize: foot.beside ? Theme.textTotal * 1.25 : Theme.textTotal
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignRight
        text: foot.total
        verticalAlignment: Text.AlignVCenter
    }

    Grid {
        id: buttons

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        columns: foot.beside ? 1 : 3
        spacing: Theme.gap

        ActionButton {
            objectName: "menu"
            width: foot.buttonWidth
            height: 96
            icon: "more_horiz"
            text: Lang.buttons["with_order.label"]
            onTapped: foot.menuWanted()
        }

        ActionButton {
            objectName: foot.mainName
            width: foot.buttonWidth
            height: 96
            borderColor: enabled ? Theme.accent : "transparent"
            enabled: foot.mainEnabled
            icon: foot.mainIcon
            iconColor: enabled ? Theme.accent : captionColor
            text: foot.mainText
            onTapped: foot.mainWanted()
        }

        ActionButton {
            objectName: "checkout"
            width: foot.buttonWidth
            height: 96
            icon: "payments"
            primary: true
            text: Lang.labels["payment"]
            onTapped: foot.paymentWanted()
        }
    }
}
