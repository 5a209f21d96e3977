import QtQuick
import Qor.Components

// Holds the screen that is shown, and plays the transition from the one before it.
FocusScope {
    id: host

    required property Workspace workspace
    property real progress: 1
    // Of a slide; 0 stands for a flip.
    property int direction: 0
    // A flip narrows the old screen to a line, and widens the new one from it.
    readonly property real turn: direction === 0 ? Math.cos(progress * Math.PI) : -1

    function play(towards: int) {
        animation.stop();
        direction = towards;
        animation.start();
    }

    Keys.onBackPressed: workspace.back()
    Keys.onEscapePressed: workspace.back()

    Connections {
        target: host.workspace

        function onSlideStarted(direction: int) { host.play(direction); }
        function onFlipStarted() { host.play(0); }
    }

    NumberAnimation {
        id: animation

        target: host
        property: "progress"
        from: 0
        to: 1
        duration: Theme.slideDuration
        easing.type: Easing.InOutQuad
        onFinished: host.workspace.finishTransition()
    }

    Item {
        objectName: "leavingLayer"
        x: host.direction * host.progress * width
        width: host.width
        height: host.height
        visible: host.direction !== 0 || host.turn > 0
        transform: Scale { origin.x: host.width / 2; xScale: Math.abs(host.turn) }
    }

    FocusScope {
        objectName: "viewLayer"
        x: host.direction * (host.progress - 1) * width
        width: host.width
        height: host.height
        focus: true
        opacity: host.turn > 0 ? 0 : 1
        transform: Scale { origin.x: host.width / 2; xScale: Math.abs(host.turn) }
    }

    // Neither screen takes a tap while they move.
    MouseArea {
        anchors.fill: parent
        visible: animation.running
    }
}
