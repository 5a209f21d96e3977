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
    // A name in Latin or Cyrillic letters needs no shaping, and skipping it halves the cost of relabelling a
    // screenful of buttons. Kerning goes with it, which the condensed face barely uses.
    font.preferShaping: false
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
