import QtQuick
import Qor.Components
import Qor.Tabbed

// A fixed square with a picture under it, which can be dragged as long as it fills the square.
Item {
    id: frame

    required property int side
    // How far around the square the picture is dimmed.
    required property real reach
    property alias picture: image.image
    // Of the square, in the picture.
    readonly property point corner: Qt.point(-image.x, -image.y)
    readonly property int borderWidth: 8

    width: side
    height: side

    Bitmap {
        id: image

        objectName: "image"
        x: Math.round((frame.side - width) / 2)
        y: Math.round((frame.side - height) / 2)

        Accessible.role: Accessible.Graphic
        Accessible.name: Lang.labels["photo_drag"]

        MouseArea {
            anchors.fill: parent
            cursorShape: pressed ? Qt.ClosedHandCursor : Qt.OpenHandCursor
            drag {
                target: image
                minimumX: frame.side - image.width
                maximumX: 0
                minimumY: frame.side - image.height
                maximumY: 0
                smoothed: false
            }
        }
    }

    component Ring: Rectangle {
        anchors.fill: parent
        anchors.margins: -border.width
        color: "transparent"
    }

    Ring { objectName: "imageMask"; border.color: Qt.alpha(Theme.ground, 0.6); border.width: frame.reach }
    Ring { objectName: "shadow"; border.color: Qt.alpha(Theme.ground, 0.5); border.width: 2 * frame.borderWidth }
    Ring { objectName: "border"; border.color: Theme.accent; border.width: frame.borderWidth }
}
