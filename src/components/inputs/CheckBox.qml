import QtQuick
import Qor.Components

// The screen owns the value: bind `checked` to it and store the new one in onToggled.
Pressable {
    id: control

    property bool checked: false
    property color uncheckedColor: Theme.textDisabled
    property color captionColor: checked ? "white" : uncheckedColor

    signal toggled(bool checked)

    implicitWidth: 400
    implicitHeight: Math.max(Theme.touchSize, caption.implicitHeight + Theme.gap)
    opacity: enabled ? 1 : 0.55
    onTapped: toggled(!checked)

    Accessible.role: Accessible.CheckBox
    Accessible.checked: checked

    Rectangle {
        anchors.fill: parent
        color: Theme.raised
        radius: Theme.radius
        visible: control.down
    }

    Rectangle {
        id: box

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        border.color: control.checked ? Theme.accent : Theme.textMuted
        border.width: 3
        color: control.checked ? Theme.accent : "transparent"
        radius: Theme.radiusSmall

        Icon {
            anchors.centerIn: parent
            color: Theme.accentText
            name: "check"
            size: 36
            visible: control.checked
        }
    }

    Label {
        id: caption

        objectName: "labelDisplay"
        anchors { left: box.right; right: parent.right; margins: 20; verticalCenter: parent.verticalCenter }
        color: control.captionColor
        text: control.text
        wrapMode: Text.Wrap
    }
}
