import QtQuick
import Qor.Components

// An article of the tabbed set's catalogue. The plus is only a cue: the whole row takes the tap.
PaperRow {
    id: row

    required property string name
    // Transparent for an article without a colour.
    required property color articleColor

    height: Math.max(91, caption.implicitHeight + Theme.gap)
    text: name

    Rectangle {
        objectName: "strip"
        width: 18
        height: parent.height - 1
        color: row.articleColor
    }

    Label {
        id: caption

        objectName: "label"
        x: 16
        y: 4
        width: parent.width - x - 90
        height: parent.height - 2 * y
        leftPadding: Theme.gap
        color: "#CB0076"
        font.pixelSize: 24
        font.weight: Font.Medium
        maximumLineCount: 4
        text: row.name
        wrapMode: Text.Wrap
    }

    TapMark { name: "mark_plus" }
}
