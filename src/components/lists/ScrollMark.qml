import QtQuick
import Qor.Components

// A thin bar at the right edge of a list or grid that has more than it shows: ScrollMark { target: grid }.
Rectangle {
    required property Flickable target
    // Stays, faintly, while everything fits.
    property bool alwaysOn: false
    readonly property bool overflows: target.contentHeight > target.height + 1

    parent: target
    x: target.width - width - 2
    y: Math.max(0, Math.min(1, target.visibleArea.yPosition / (1 - target.visibleArea.heightRatio) || 0))
       * (target.height - height)
    z: 1
    width: 5
    height: Math.max(Theme.gapHuge, target.visibleArea.heightRatio * target.height)
    color: "#7F8B9C"
    opacity: target.moving ? 0.9 : overflows ? 0.45 : 0.12
    radius: 2.5
    visible: overflows || (alwaysOn && target.contentHeight > 0)
}
