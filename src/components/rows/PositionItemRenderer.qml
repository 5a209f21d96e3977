import QtQuick
import Qor.Components

// An order or a table of the register. The row's colour tells the waiter, the pictogram's the room.
PaperRow {
    id: row

    required property string name
    required property string place
    required property string customer
    required property string total
    required property string time
    required property color waiterColor
    required property color roomColor
    required property bool hasPictogram
    readonly property int textStart: 90 + Theme.gap

    implicitHeight: 132
    text: name

    component Line: Label {
        color: Theme.ink
        font.pixelSize: Theme.textSmall
        maximumLineCount: 1
    }

    Rectangle {
        objectName: "fill"
        width: parent.width
        height: parent.height - 1
        color: row.waiterColor
        opacity: 0.64
    }

    Rectangle {
        x: 4
        y: 4
        width: 82
        height: parent.height - 9
        color: Theme.paperRaised
        radius: Theme.radiusSmall
        visible: row.hasPictogram

        Icon {
            objectName: "pictogram"
            anchors.centerIn: parent
            color: row.roomColor
            name: "table_restaurant"
            size: 72
        }
    }

    // The name keeps the middle of the row, with or without a customer above it, so names line up down a list.
    Line {
        id: nameLine

        objectName: "label"
        x: row.textStart
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - figures.width - 2 * Theme.gap
        font.bold: true
        font.pixelSize: Theme.textTitle
        text: row.name
    }

    Line {
        objectName: "_customer"
        anchors { bottom: nameLine.top; left: nameLine.left; right: nameLine.right }
        color: "#444444"
        text: row.customer
        visible: text !== ""
    }

    Line {
        objectName: "message"
        anchors { top: nameLine.bottom; left: nameLine.left; right: nameLine.right }
        color: "#333333"
        text: row.place
        visible: text.trim() !== ""
    }

    Column {
        id: figures

        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        width: Math.min(parent.width / 2, Math.max(totalLine.implicitWidth, timeLine.implicitWidth))
        spacing: Theme.gapTiny

        Line {
            id: totalLine

            objectName: "_total"
            width: parent.width
            font.bold: true
            font.pixelSize: Theme.textLarge
            horizontalAlignment: Text.AlignRight
            text: row.total
        }

        Line { id: timeLine; objectName: "_time"; width: parent.width; horizontalAlignment: Text.AlignRight; text: row.time; visible: text !== "" }
    }

    // The waiter's colour lies over the row's ground, so a choice needs a frame to show.
    Rectangle {
        anchors.fill: parent
        border.color: Theme.inkAccent
        border.width: 6
        color: "transparent"
        visible: row.selected
    }
}
