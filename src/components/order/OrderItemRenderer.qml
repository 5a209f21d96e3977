pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// One line of an order: its quantity, its name with what the kitchen is told below it, and its prices.
StripedRow {
    id: row

    required property string quantity
    required property string nameHtml
    required property string notesHtml
    required property string price
    required property var paidAddons
    required property string spoken
    readonly property int padding: 13
    // A row of one line is as high as a touch target; the text stands in its middle.
    readonly property real textTop: Math.max(padding, Math.round((Theme.touchSize - pieces.height) / 2))

    height: Math.max(Theme.touchSize, pieces.height + 2 * padding)
    text: spoken

    Label {
        id: quantityLabel

        objectName: "quantityLabel"
        x: Theme.gapSmall
        y: row.textTop
        width: Math.max(44, implicitWidth)
        color: Theme.accent
        elide: Text.ElideNone
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        text: row.quantity
    }

    Column {
        id: pieces

        anchors { left: quantityLabel.right; right: parent.right; leftMargin: Theme.gapSmall; rightMargin: Theme.gap }
        y: row.textTop
        spacing: 2

        PricedText {
            objectName: "heading"
            html: row.nameHtml
            price: row.price
        }

        RichLabel {
            objectName: "notesLabel"
            width: parent.width
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            html: row.notesHtml
            visible: html !== ""
        }

        Repeater {
            model: row.paidAddons

            PricedText {
                required property int index
                required property var modelData

                objectName: "addon:" + index
                color: Theme.textMuted
                html: modelData.html
                price: modelData.price
                textSize: Theme.textSmall
            }
        }
    }
}
