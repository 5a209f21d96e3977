import QtQuick
import QtQuick.Layouts
import Qor.Components

// A check box that takes one column of an OptionsSection.
CheckBox {
    Layout.fillWidth: true
    Layout.minimumHeight: Theme.touchSize + Theme.gap
}
