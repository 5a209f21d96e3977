import QtQuick
import Qor.Components

// A wide button: icon and caption side by side.
ButtonBase {
    id: control

    property int textSize: Theme.textBody
    readonly property real iconRoom: icon ? glyph.width + (text ? content.spacing : 0) : 0

    implicitWidth: Math.max(Theme.touchSize, iconRoom + Math.ceil(metrics.advanceWidth) + 2 * Theme.gapLarge)

    TextMetrics {
        id: metrics

        font: caption.font
        text: control.text
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 12

        Icon {
            id: glyph

            anchors.verticalCenter: parent.verticalCenter
            color: control.iconColor
            name: control.icon
            size: 36
            visible: control.icon !== ""
        }

        Label {
            id: caption

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(Math.ceil(metrics.advanceWidth) + 2, control.width - control.iconRoom - 2 * Theme.gap)
            color: control.captionColor
            font.pixelSize: control.textSize
            font.weight: control.primary ? Font.Bold : Font.Medium
            maximumLineCount: 2
            text: control.text
            visible: text !== ""
            wrapMode: Text.Wrap
        }
    }
}
