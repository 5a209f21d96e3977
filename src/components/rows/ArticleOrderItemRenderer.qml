import QtQuick
import Qor.Components

// An order line of the tabbed set; a row of an OrderLineModel.
PaperRow {
    id: row

    required property string label
    required property string message
    required property string storedMark
    required property string price
    required property bool tinted
    // The marks of the plus and minus zones.
    property bool allowsRododShortcuts: true
    property bool showPrices: false

    // Beside the marks the texts may reach the bottom; without them they end above the price.
    height: Math.max(124, texts.y + texts.height + (allowsRododShortcuts ? Theme.gap : 42))
    text: label

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        border.color: "black"
        border.width: 2
        color: "#66A7C5EF"
        visible: row.tinted
    }

    Rectangle {
        width: Theme.gapSmall
        height: parent.height
        color: Theme.inkAccent
        visible: row.selected
    }

    Column {
        id: texts

        y: row.storedMark ? 40 : 30
        width: parent.width - (row.allowsRododShortcuts ? 180 : Theme.gapSmall)
        spacing: Theme.gapTiny

        Label {
            objectName: "label"
            width: parent.width
            leftPadding: Theme.gap
            color: Theme.ink
            font.pixelSize: 25
            font.weight: row.selected ? Font.Bold : Font.Medium
            maximumLineCount: 3
            text: row.label
            wrapMode: Text.Wrap
        }

        Label {
            objectName: "message"
            width: parent.width
            leftPadding: Theme.gap
            color: Theme.mix(Theme.inkMuted, Theme.ink, 0.3)
            font.pixelSize: Theme.textSmall
            maximumLineCount: 3
            text: row.message
            visible: text !== ""
            wrapMode: Text.Wrap
        }
    }

    Label {
        objectName: "storedMark"
        x: 1
        y: 5
        width: 150
        height: 30
        leftPadding: Theme.gapSmall
        color: Theme.inkAccent
        font.pixelSize: 24
        text: row.storedMark
    }

    Label {
        objectName: "price"
        anchors { right: parent.right; rightMargin: 10; bottom: parent.bottom }
        width: parent.width / 2
        height: 38
        color: Theme.ink
        font.bold: true
        font.pixelSize: 24
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignRight
        text: row.showPrices ? row.price : ""
    }

    TapMark {
        objectName: "plus"
        fromRight: 135
        name: "mark_plus"
        visible: row.allowsRododShortcuts
    }

    TapMark {
        objectName: "minus"
        name: "mark_minus"
        visible: row.allowsRododShortcuts
    }
}
