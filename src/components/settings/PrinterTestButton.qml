import QtQuick
import QtQuick.Layouts
import Qor.Components

// One of a row of equally wide buttons, each of which prints a test page.
IconButton {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
    borderColor: "transparent"
    icon: "receipt_long"
    iconColor: enabled ? Theme.accent : Theme.pressed
}
