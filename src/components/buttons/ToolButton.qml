import QtQuick
import Qor.Components

// A square button with an icon alone; `text` is only its accessible name.
ButtonBase {
    id: control

    Icon {
        anchors.centerIn: parent
        color: control.iconColor
        name: control.icon
    }
}
