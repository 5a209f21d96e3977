import QtQuick
import Qor.Components

// A name that may wrap, with its price beside its first line.
Item {
    id: piece

    property alias html: name.html
    property alias price: amount.text
    property color color: Theme.text
    property int textSize: Theme.textBody

    width: parent ? parent.width : 0
    height: name.height

    RichLabel {
        id: name

        objectName: "nameLabel"
        width: piece.width - amount.width - Theme.gap
        color: piece.color
        font.pixelSize: piece.textSize
        maximumLineCount: 4
    }

    Label {
        id: amount

        objectName: "priceLabel"
        anchors.right: parent.right
        color: piece.color
        font.pixelSize: piece.textSize
    }
}
