import QtQuick
import Qor.Components

// A drawing of the assets folder, sharp at any scale: Picture { name: "ico_logo"; width: 96; height: 96 }.
Image {
    property string name

    fillMode: Image.PreserveAspectFit
    source: name ? "qrc:/assets/" + name + ".svg" : ""
    sourceSize: Qt.size(Math.ceil(width * Stage.scale), Math.ceil(height * Stage.scale))
}
