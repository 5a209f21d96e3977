import QtQuick
import Qor.Components

// The caption of an article or group button: it wraps between words, and shrinks before it elides.
Label {
    objectName: "labelDisplay"
    anchors.fill: parent
    anchors.margins: 7
    font.family: Theme.fontCondensed
    font.pixelSize: Theme.textSmall
    font.weight: Font.Medium
    fontSizeMode: Text.Fit
    horizontalAlignment: Text.AlignHCenter
    lineHeight: 0.92
    minimumPixelSize: 17
    // No size would fit a very long word, so only then is a word broken.
    wrapMode: /\S{15}/.test(text) ? Text.Wrap : Text.WordWrap
}
