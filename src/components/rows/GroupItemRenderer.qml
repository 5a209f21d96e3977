import QtQuick
import Qor.Components

// An article group of the tabbed set.
PaperRow {
    id: row

    required property string name
    // Transparent for a group without a colour.
    required property color groupColor
    readonly property bool colored: groupColor.a > 0

    height: Math.max(Theme.touchSize, caption.implicitHeight + Theme.gap)
    text: name

    Rectangle {
        objectName: "fill"
        x: strip.width
        width: parent.width - x
        height: strip.height
        color: row.selected ? "black" : Qt.alpha(row.groupColor, 0.32)
        visible: row.colored
    }

    Rectangle {
        id: strip

        objectName: "strip"
        width: row.selected ? 50 : 25
        height: parent.height - 1
        color: row.groupColor
        visible: row.colored
    }

    Label {
        id: caption

        objectName: "label"
        x: 48
        y: 4
        width: parent.width - x - Theme.gapSmall
        height: parent.height - 2 * y
        leftPadding: 10
        color: row.colored && row.selected ? "#FEFEFE" : "black"
        font.pixelSize: 24
        font.weight: Font.Medium
        maximumLineCount: 4
        text: row.name
        wrapMode: Text.Wrap
    }
}
