import QtQuick
import Qor.Components

Rectangle {
    property alias source: picture.source

    objectName: "MultiDPISplashScreen"
    anchors.fill: parent
    color: Theme.ground

    Image {
        id: picture

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
}
