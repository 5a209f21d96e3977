import QtQuick
import Qor.Components

// The next step together with what it acts on: the text after a line break stands large below the first line.
ButtonBase {
    id: control

    readonly property int lineBreak: text.indexOf("\n")

    implicitWidth: 400
    implicitHeight: 112

    Icon {
        id: glyph

        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        color: control.iconColor
        name: control.icon
        size: 48
    }

    Column {
        anchors { left: glyph.right; right: parent.right; margins: Theme.gapLarge; verticalCenter: parent.verticalCenter }

        Label {
            width: parent.width
            color: control.captionColor
            font.pixelSize: Theme.textSmall
            font.weight: Font.Medium
            text: control.text.substring(0, control.lineBreak)
            visible: text !== ""
        }

        Label {
            width: parent.width
            color: control.captionColor
            font.bold: true
            font.pixelSize: control.lineBreak < 0 ? Theme.textLarge : Theme.textTitle
            fontSizeMode: Text.HorizontalFit
            maximumLineCount: 1
            minimumPixelSize: Theme.textSmall
            text: control.text.substring(control.lineBreak + 1)
        }
    }
}
