import QtQuick
import Qor.Components

// The face and colours that the action buttons share.
Pressable {
    id: control

    property string icon
    // The next step: the one strongest button of a screen.
    property bool primary: false
    // Deletes or discards.
    property bool destructive: false
    // Without a face until it is pressed.
    property bool flat: false
    property color borderColor: "transparent"
    property color faceColor: {
        if (!enabled)
            return flat ? "transparent" : Theme.panel;
        if (primary)
            return down ? Theme.accentPressed : Theme.accent;
        if (down)
            return Theme.pressed;
        return flat ? "transparent" : destructive ? Theme.dangerSoft : Theme.raised;
    }
    property color captionColor: !enabled ? Theme.textDisabled
        : primary ? Theme.accentText : destructive ? Theme.danger : Theme.text
    property color iconColor: captionColor

    implicitWidth: Theme.touchSize
    implicitHeight: Theme.touchSize

    Rectangle {
        anchors.fill: parent
        border.color: control.borderColor
        border.width: control.borderColor.a > 0 ? Theme.border : 0
        color: control.faceColor
        radius: Theme.radius
    }
}
