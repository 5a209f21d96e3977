import QtQuick
import Qor.Components

// An icon of the Material Icons font by its name, such as "save" or "table_restaurant".
Text {
    property string name
    property int size: Theme.iconSize

    width: size
    height: size
    color: Theme.text
    font.family: Theme.fontIcons
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    // The font has a ligature for every name.
    text: name
    textFormat: Text.PlainText

    Accessible.ignored: true
}
