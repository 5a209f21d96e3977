import QtQuick
import Qor.Components

// A shade along the foot of a light list that holds more below: MoreBelow { target: list }. A row cut at the
// bottom then reads as the first of those that follow.
Rectangle {
    required property Flickable target

    parent: target
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: 56
    z: 1
    visible: target.contentHeight > target.height + 1 && !target.atYEnd
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.alpha(Theme.ink, 0) }
        GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.4) }
    }

    Icon {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        color: Theme.paperRaised
        name: "expand_more"
        size: 40
    }
}
