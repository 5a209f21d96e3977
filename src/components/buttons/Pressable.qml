import QtQuick
import Qor.Components

// Anything that is tapped: the base of every button and of rows. It draws nothing; show `down`.
Item {
    id: control

    // The caption, and the accessible name.
    property string text
    property bool longPressEnabled: false
    readonly property bool down: area.containsPress

    // x is where the finger was, for rows with tap zones.
    signal tapped(real x)
    // The release that ends a long press is no tap.
    signal longPressed

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: tapped(0)

    MouseArea {
        id: area

        anchors.fill: parent
        onContainsPressChanged: if (!containsPress) longPress.stop()
        onPressed: if (control.longPressEnabled) longPress.start()
        onClicked: mouse => {
            if (!control.longPressEnabled || !longPress.fired)
                control.tapped(mouse.x);
        }
    }

    LongPress {
        id: longPress

        onTriggered: control.longPressed()
    }
}
