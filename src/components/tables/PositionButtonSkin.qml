import QtQuick
import Qor.Components

// The look of a table button. The plan's picture draws each table's shape, so a frame shows only on the chosen
// table and under the finger; the name stands on a plate of its own, in the status fill when an order is on it.
Item {
    id: skin

    property string title
    property string price
    property color fill
    property bool selected
    property bool down
    readonly property bool occupied: fill.a > 0

    Rectangle {
        objectName: skin.selected ? "isSelected_borderRect" : "borderRect"
        anchors.fill: parent
        border.color: Theme.accent
        border.width: skin.selected ? 3 * Theme.border : Theme.border
        color: "transparent"
        radius: Theme.radius
        visible: skin.selected || skin.down
    }

    Rectangle {
        anchors.centerIn: parent
        width: content.width + Theme.gapLarge
        height: content.implicitHeight + Theme.gapSmall
        border.color: skin.selected ? Theme.accent : skin.occupied ? Theme.ground : Theme.textMuted
        border.width: skin.selected ? 2 * Theme.border : Theme.border
        color: skin.occupied ? skin.fill : Theme.panel
        radius: Theme.radiusSmall
        // Drawn as one picture, so that a scale of the whole window leaves no seams in its rounded corners.
        layer.enabled: true

        Column {
            id: content

            anchors.centerIn: parent

            Label {
                objectName: "labelTitle"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, skin.width - Theme.gapLarge)
                color: skin.occupied ? Theme.ink : Theme.text
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                text: skin.title
            }

            Label {
                objectName: "labelPrice"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, skin.width - Theme.gapLarge)
                color: Theme.ink
                font.pixelSize: Theme.textSmall
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                text: skin.price
                visible: text !== ""
            }
        }
    }
}
