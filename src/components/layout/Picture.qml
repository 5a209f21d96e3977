import QtQuick
import Qor.Components

// A drawing of the assets folder, sharp at any scale: Picture { name: "ico_logo"; width: 96; height: 96 }.
Item {
    id: picture

    property string name
    property url source: name ? "qrc:/assets/" + name + ".svg" : ""

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: picture.source
        sourceSize.height: Math.ceil(picture.height * Stage.scale)
    }
}
