import QtQuick
import Qor.Components

// The root of a screen's form.
FocusScope {
    property alias color: ground.color

    // A kept form keeps its size while it waits hidden for its next showing, so that it is not laid out
    // again each time the tab bar comes or goes.
    anchors.fill: visible ? parent : undefined

    Rectangle {
        id: ground

        anchors.fill: parent
        color: Theme.ground
    }
}
