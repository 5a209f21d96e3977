import QtQuick
import Qor.Components

// The caption of an article or group button, in one size everywhere: up to three lines, broken between words,
// a word too long for a line with a hyphen; what is left over is elided.
Label {
    id: caption

    property string words

    objectName: "labelDisplay"
    anchors.fill: parent
    anchors.margins: 7
    font.family: Theme.fontCondensed
    font.pixelSize: Theme.textSmall
    font.weight: Font.Medium
    horizontalAlignment: Text.AlignHCenter
    // Three lines fit into the phone's button.
    lineHeight: Math.round(font.pixelSize * 1.1)
    lineHeightMode: Text.FixedHeight
    maximumLineCount: 3
    text: Words.breakable(words, font, width)
    wrapMode: Text.WordWrap

    Accessible.name: words
}
