import QtQuick
import Qor.Components

// A customer in a light list: the name above the address.
Pressable {
    id: row

    required property string name
    required property string address
    // The customer whom the order has now.
    required property bool chosen

    implicitHeight: 104
    text: name

    Rectangle {
        anchors.fill: parent
        color: row.down ? Theme.paperPressed : row.chosen ? Theme.paperSelected : Theme.paperRaised
    }

    Icon {
        id: mark

        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        color: row.chosen ? Theme.inkAccent : Theme.inkMuted
        name: row.chosen ? "check_circle" : "business"
    }

    Label {
        id: nameLine

        objectName: "labelDisplay"
        y: Theme.gap
        anchors { left: mark.right; right: parent.right; margins: Theme.gapLarge }
        color: Theme.ink
        font.pixelSize: Theme.textLarge
        font.weight: Font.Medium
        maximumLineCount: 1
        text: row.name
    }

    Label {
        objectName: "messageDisplay"
        anchors { left: nameLine.left; right: nameLine.right; top: nameLine.bottom; topMargin: Theme.gapTiny }
        color: Theme.inkMuted
        font.pixelSize: Theme.textSmall
        maximumLineCount: 1
        text: row.address
    }

    Rectangle {
        anchors { left: nameLine.left; right: parent.right; bottom: parent.bottom }
        height: Theme.border
        color: Theme.paperLine
    }
}
