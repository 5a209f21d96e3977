import QtQuick
import Qor.Components

// An article of the catalogue, in the register's colour, with how much of it the order holds.
// The count stands on the top edge, over the gap above the button, so that it never moves the caption.
Pressable {
    id: control

    // Transparent stands for a record without a colour.
    property color borderColor: "black"
    // The count as shown ("2×"), or empty; the screen's C++ makes it.
    property string hitsLabel
    property int textSize: Theme.textSmall

    implicitWidth: Theme.tileWidth
    implicitHeight: Theme.tileHeight

    Accessible.description: hitsLabel

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        border.color: control.borderColor.a > 0 ? control.borderColor : Theme.line
        border.width: Theme.border
        color: Theme.mix(control.down ? Theme.pressed : Theme.panel, control.borderColor, control.down ? 0.4 : 0.16)
        radius: Theme.radiusSmall
    }

    TileCaption {
        color: control.down ? Theme.textPressed : Theme.text
        font.pixelSize: control.textSize
        words: control.text
    }

    Rectangle {
        anchors { right: parent.right; bottom: parent.top; bottomMargin: -16 }
        width: Math.max(height, hits.implicitWidth + 14)
        height: 28
        border.color: Theme.ground
        border.width: Theme.border
        color: Theme.accent
        radius: height / 2
        visible: control.hitsLabel !== ""

        Label {
            id: hits

            objectName: "hitsDisplay"
            anchors.centerIn: parent
            color: Theme.accentText
            font.bold: true
            font.pixelSize: Theme.textSmall
            text: control.hitsLabel
        }
    }
}
