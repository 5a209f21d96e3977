pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// A ring of dots that turns while it is visible.
Item {
    id: ring

    property color color: Theme.accent
    readonly property int dots: 10

    implicitWidth: 72
    implicitHeight: 72

    Accessible.role: Accessible.Animation

    Item {
        anchors.fill: parent

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 1100
            loops: Animation.Infinite
            running: ring.visible && Stage.animated
        }

        Repeater {
            model: ring.dots

            Rectangle {
                required property int index
                readonly property real angle: 2 * Math.PI * index / ring.dots

                x: ring.width * (0.5 + 0.41 * Math.sin(angle)) - width / 2
                y: ring.height * (0.5 - 0.41 * Math.cos(angle)) - width / 2
                width: ring.width * (0.08 + 0.1 * index / ring.dots)
                height: width
                color: ring.color
                opacity: (index + 1) / ring.dots
                radius: width / 2
            }
        }
    }
}
