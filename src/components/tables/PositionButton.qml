import QtQuick
import Qor.Components

// One table on the floor plan.
Pressable {
    id: control

    property string title
    property string namePlace
    // Empty for a free table.
    property string price
    // The name and the price, as the screen's C++ puts them together.
    property string caption
    property color statusColor: "white"
    property real statusColorAlpha: 0
    property bool is_selected: false

    implicitWidth: 100
    implicitHeight: 100
    state: is_selected ? "selected" : "normal"
    states: [State { name: "normal" }, State { name: "selected" }]
    text: caption

    Accessible.role: Accessible.RadioButton
    Accessible.checked: is_selected

    PositionButtonSkin {
        anchors.fill: parent
        down: control.down
        fill: Qt.rgba(control.statusColor.r, control.statusColor.g, control.statusColor.b, control.statusColorAlpha)
        price: control.price
        selected: control.is_selected
        title: control.title
    }
}
