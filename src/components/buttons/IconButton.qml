import QtQuick
import Qor.Components

// An action or info button: an icon (`icon` by name, or the picture `imageSource`) above a short caption.
ButtonBase {
    id: control

    property url imageSource
    readonly property bool hasImage: String(imageSource) !== ""

    implicitWidth: 120
    implicitHeight: 96
    borderColor: primary ? "transparent" : "black"

    Column {
        anchors.centerIn: parent
        spacing: Theme.gapTiny

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            color: control.iconColor
            name: control.icon
            visible: control.icon !== "" && !control.hasImage
        }

        Picture {
            objectName: "iconDisplay"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Theme.iconSize
            height: Theme.iconSize
            source: control.imageSource
            visible: control.hasImage
        }

        Label {
            objectName: "labelDisplay"
            width: control.width - Theme.gap
            color: control.captionColor
            font.pixelSize: Theme.textSmall
            font.weight: control.primary ? Font.Bold : Font.Medium
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            minimumPixelSize: 18
            text: control.text
            visible: text !== ""
        }
    }
}
