pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// The pulsing halo that Blinker lays around a control: rings that fade outward.
Item {
    id: glow

    property color color: Theme.info
    // How far it reaches.
    property real blur: 16
    // How solid it is near the control.
    property real strength: 8
    // Opacity gained or lost in each frame.
    property real speed: 0.02
    property int direction: 1
    readonly property int rings: 8
    // The popup or dialog that the control lies in, or null on a screen. Covered by another, the glow rests.
    property Item ownModal: null

    function step() {
        // Rounding keeps fifty steps of 0.02 from falling just short of 1.
        opacity = Math.max(0, Math.min(1, Math.round((opacity + direction * speed) * 1e6) / 1e6));
        if (opacity === 1 || opacity === 0)
            direction = opacity === 1 ? -1 : 1;
    }

    function findModal() {
        for (let item = parent; item; item = item.parent) {
            if (item.parent === Stage.modalLayer)
                return item;
        }
        return null;
    }

    objectName: "glow"
    anchors.fill: parent
    z: -1
    opacity: 0
    Component.onCompleted: ownModal = findModal()

    FrameAnimation {
        running: Stage.animated && Stage.topModal === glow.ownModal
        onTriggered: glow.step()
    }

    Repeater {
        model: glow.rings

        Rectangle {
            required property int index
            readonly property real reach: glow.blur * (index + 1) / glow.rings

            anchors.fill: parent
            anchors.margins: -reach
            border.color: glow.color
            border.width: glow.blur / glow.rings
            color: "transparent"
            opacity: Math.min(1, glow.strength / 8 * (1 - index / glow.rings) ** 2)
            radius: Theme.radius + reach
        }
    }
}
