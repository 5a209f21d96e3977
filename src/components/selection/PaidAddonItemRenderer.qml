import QtQuick
import Qor.Components

// A paid add-on in a SelectionList.
SelectionRow {
    id: row

    required property string name
    required property string price

    labelName: "article_name"
    text: name
    trailingWidth: priceLabel.width + Theme.gap

    Label {
        id: priceLabel

        objectName: "priceLabel"
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        font.bold: true
        font.pixelSize: Theme.textLarge
        text: row.price
    }
}
