import QtQuick
import Qor.Components

// The look of a table button. The picture beneath may have any colour, so the name has a plate of its own.
Item {
    id: skin

    property string title
    property string price
    property color fill
    property bool selected
    property bool down

    Rectangle {
        objectName: skin.selected ? "isSelected_borderRect" : "borderRect"
        anchors.fill: parent
        border.color: skin.selected || skin.down ? Theme.accent : Theme.textMuted
        border.width: skin.selected ? 4 * Theme.border : skin.down ? 2 * Theme.border : Theme.border
        color: skin.fill
        radius: Theme.radius
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapTiny

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: name.width + Theme.gapLarge
            height: name.height + Theme.gapSmall
            color: skin.selected ? Theme.accent : Theme.panel
            radius: Theme.radiusSmall

            Label {
                id: name

                objectName: "labelTitle"
                anchors.centerIn: parent
                width: Math.min(Math.ceil(metrics.advanceWidth) + 2, Math.max(skin.width - Theme.gapLarge, Theme.gapHuge))
                color: skin.selected ? Theme.accentText : Theme.text
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                minimumPixelSize: 17
                text: skin.title
            }
        }

        Label {
            objectName: "labelPrice"
            width: skin.width - Theme.gap
            color: Theme.ink
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 17
            text: skin.price
            visible: text !== ""
        }
    }

    TextMetrics {
        id: metrics

        font: name.font
        text: skin.title
    }
}
