import QtQuick
import Qor.Components

// The "?" or "!" that answers a refused action: it grows and fades about a point, and lets touches through.
Item {
    id: mark

    required property string text
    required property int duration
    property real progress
    // Sine easing that speeds up for four fifths of the way and slows down for the rest.
    readonly property real eased: progress < 0.8 ? 0.8 * (1 - Math.cos(progress / 0.8 * Math.PI / 2))
                                                 : 0.8 + 0.2 * Math.sin((progress - 0.8) / 0.2 * Math.PI / 2)

    objectName: "AlertMark"
    opacity: 1 - eased
    scale: 1 + 3 * eased

    NumberAnimation on progress {
        to: 1
        duration: mark.duration
        running: Stage.animated
    }

    Label {
        anchors.centerIn: parent
        color: "#CC0000"
        font.bold: true
        font.pixelSize: 64
        style: Text.Outline
        styleColor: "white"
        text: mark.text
    }
}
