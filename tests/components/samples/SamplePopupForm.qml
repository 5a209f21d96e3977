import QtQuick
import Qor.Components

PopupFrame {
    required property var popup

    contentHeight: 200
    icon: "search"
    title: "A popup"

    TextField { objectName: "query"; width: parent.width; focus: true; prompt: "Search" }
}
