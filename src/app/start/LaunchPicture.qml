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

    Image {
        id: picture

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
}
