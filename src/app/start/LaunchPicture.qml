import QtQuick
import Qor.Components

// The picture of the launch. It fades over the start screen, whose logo lies where the picture's does.
Rectangle {
    id: launch

    property alias source: picture.source
    property bool leaving: false

    objectName: "MultiDPISplashScreen"
    anchors.fill: parent
    color: Theme.ground
    opacity: leaving ? 0 : 1
    visible: opacity > 0

    Behavior on opacity {
        enabled: Stage.animated

        NumberAnimation { duration: 2 * Theme.slideDuration; easing.type: Easing.InQuad }
    }

    // Each picture draws the logo at 31 % of its width; at this width its logo has the start screen's size
    // in any window, where fitting the picture to the window would make it larger on a tablet.
    Image {
        id: picture

        anchors.centerIn: parent
        width: Math.round(Theme.logoSize / 0.31 * Stage.scale)
        height: parent.height
        fillMode: Image.PreserveAspectFit
    }
}
