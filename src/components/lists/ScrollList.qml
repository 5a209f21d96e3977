import QtQuick
import Qor.Components

// A vertical list that keeps to its bounds and shows where it is scrolled to.
ListView {
    id: list

    property alias markAlwaysOn: mark.alwaysOn

    boundsBehavior: Flickable.StopAtBounds
    clip: true
    currentIndex: -1
    keyNavigationEnabled: false

    Accessible.role: Accessible.List

    ScrollMark { id: mark; target: list }
}
