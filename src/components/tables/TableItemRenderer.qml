import QtQuick
import Qor.Components

// One row of the table list: name and total, and below them time, customer and waiter.
Pressable {
    id: row

    required property string name
    required property string price
    required property string misc
    required property string waiter
    required property bool occupied
    required property bool placeholder
    property color ground
    property bool selected: false
    readonly property bool hasDetails: misc !== "" || waiter !== ""

    implicitHeight: 104
    text: name

    Accessible.role: Accessible.ListItem
    Accessible.selected: selected

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        color: row.down ? Theme.pressed : row.selected ? Theme.accentSoft : row.ground
    }

    Icon {
        id: mark

        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        color: row.selected ? Theme.accent : row.occupied ? Theme.warning : Theme.textMuted
        name: row.placeholder ? "inbox" : row.selected ? "check_circle" : row.occupied ? "receipt_long" : "radio_button_unchecked"
    }

    Label {
        id: nameLabel

        objectName: "nameLabel"
        anchors { left: mark.right; right: priceLabel.left; leftMargin: Theme.gapLarge; rightMargin: Theme.gap }
        y: row.hasDetails ? Theme.gap : (row.height - height) / 2
        color: row.placeholder ? Theme.textMuted : Theme.text
        font.pixelSize: Theme.textLarge
        font.weight: Font.Medium
        maximumLineCount: 1
        text: row.name
    }

    Label {
        id: priceLabel

        objectName: "priceLabel"
        anchors { right: parent.right; rightMargin: Theme.gapLarge; baseline: nameLabel.baseline }
        color: row.occupied ? Theme.text : Theme.textMuted
        font.bold: row.occupied
        font.pixelSize: row.occupied ? Theme.textLarge : Theme.textBody
        text: row.price
    }

    Label {
        objectName: "miscLabel"
        anchors { left: nameLabel.left; right: subLabel.left; rightMargin: Theme.gap; baseline: subLabel.baseline }
        color: Theme.textMuted
        font.pixelSize: Theme.textSmall
        maximumLineCount: 1
        text: row.misc
    }

    Label {
        id: subLabel

        objectName: "subLabel"
        anchors { right: priceLabel.right; bottom: parent.bottom; bottomMargin: Theme.gap }
        width: row.width / 4
        color: Theme.textMuted
        font.pixelSize: Theme.textSmall
        horizontalAlignment: Text.AlignRight
        maximumLineCount: 1
        text: row.waiter
    }
}
