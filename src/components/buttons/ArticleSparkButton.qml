import QtQuick
import Qor.Components

// An article of the catalogue, in the register's colour, with how much of it the order holds.
Pressable {
    id: control

    // Transparent stands for a record without a colour.
    property color borderColor: "black"
    // A number's plain text; it shows from 1 up.
    property string hitsLabel
    readonly property string hitsText: parseInt(hitsLabel, 10) > 0 ? hitsLabel + "×" : ""

    implicitWidth: Theme.tileWidth
    implicitHeight: Theme.tileHeight

    Accessible.description: hitsText

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        border.color: control.borderColor.a > 0 ? control.borderColor : Theme.line
        border.width: Theme.border
        color: Theme.mix(control.down ? Theme.pressed : Theme.panel, control.borderColor, control.down ? 0.4 : 0.16)
        radius: Theme.radiusSmall
    }

    TileCaption {
        anchors.topMargin: control.hitsText ? 24 : 7
        color: control.down ? Theme.textPressed : Theme.text
        text: control.text
    }

    Rectangle {
        anchors.right: parent.right
        width: hits.implicitWidth + 14
        height: 28
        color: Theme.accent
        radius: Theme.radiusSmall
        visible: control.hitsText !== ""

        Label {
            id: hits

            objectName: "hitsDisplay"
            anchors.centerIn: parent
            color: Theme.accentText
            font.bold: true
            font.pixelSize: Theme.textSmall
            text: control.hitsText
        }
    }
}
