import QtQuick
import Qor.Components

// One of a row of exclusive choices: a group, a payment method, a room or a section.
// The screen owns the choice: bind `selected` to it and change it in onTapped.
Pressable {
    id: control

    property bool selected: false
    // Transparent stands for a record without a colour.
    property color borderColor: "#CBCBCB"
    // Optional, above the caption.
    property string icon
    property int textSize: Theme.textSmall
    readonly property color selectedFace: "#111112"
    readonly property color face: Theme.mix(down ? Theme.pressed : Theme.raised, borderColor, 0.22)
    // How wide the button must be to hold its caption, chosen, on one line.
    readonly property real oneLineWidth: Math.ceil(metrics.advanceWidth) + 2 * Theme.gap

    implicitWidth: Theme.tileWidth
    implicitHeight: Theme.tileHeight

    Accessible.role: Accessible.RadioButton
    Accessible.checked: selected

    Rectangle {
        objectName: "face"
        anchors.fill: parent
        border.color: control.borderColor.a > 0 ? control.borderColor : Theme.line
        border.width: control.selected ? 2 * Theme.border : Theme.border
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: control.selected ? control.selectedFace : control.face }
            GradientStop { position: 1; color: control.selected ? control.selectedFace : Qt.darker(control.face, 1.2) }
        }
    }

    Icon {
        anchors.horizontalCenter: parent.horizontalCenter
        y: control.text ? (parent.height - 62) / 2 : (parent.height - height) / 2
        color: control.selected ? Theme.accent : Theme.text
        name: control.icon
        size: 32
        visible: control.icon !== ""
    }

    TextMetrics {
        id: metrics

        font.family: Theme.fontCondensed
        font.pixelSize: control.textSize
        font.weight: Font.Bold
        text: control.text
    }

    TileCaption {
        anchors.topMargin: control.icon ? 40 : 7
        color: control.selected || control.down ? Theme.textPressed : Theme.text
        font.pixelSize: control.textSize
        font.weight: control.selected ? Font.Bold : Font.Medium
        words: control.text
    }

    Rectangle {
        objectName: "toggleIndicatorShadow"
        x: parent.width - width + 1
        y: -1
        width: 24
        height: 24
        color: Theme.ground
        radius: 12
        visible: control.selected

        Rectangle {
            objectName: "toggleIndicator"
            anchors.centerIn: parent
            width: 16
            height: 16
            color: Theme.accent
            radius: 8
        }
    }
}
