import QtQuick
import Qor.Components

// The root of a screen's form.
FocusScope {
    property alias color: ground.color

    anchors.fill: parent

    Rectangle {
        id: ground

        anchors.fill: parent
        color: Theme.ground
    }
}
