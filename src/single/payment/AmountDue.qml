import QtQuick
import Qor.Components

// What the guest owes, and whom the invoice is for.
Panel {
    id: panel

    // A word, a blank and the amount, which gets a line of its own.
    property string total
    property string customer

    color: Theme.ground

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.gap
        spacing: Theme.gap

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.textMuted
            name: "receipt_long"
            size: 56
        }

        Column {
            readonly property string text: panel.total

            objectName: "txt_total"
            width: parent.width

            Label {
                width: parent.width
                color: Theme.textMuted
                horizontalAlignment: Text.AlignHCenter
                text: panel.total.substring(0, panel.total.indexOf(" "))
            }

            Label {
                width: parent.width
                font.bold: true
                font.pixelSize: Theme.textTotal
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                minimumPixelSize: Theme.textBody
                text: panel.total.substring(panel.total.indexOf(" ") + 1)
            }
        }

        Label {
            objectName: "txt_customer"
            width: parent.width
            color: Theme.info
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 3
            text: panel.customer
            visible: text !== ""
            wrapMode: Text.Wrap
        }
    }
}
