import QtQuick
import Qor.Components

// The root of a popup's form: a titled panel over a backdrop. Its children fill the room below the title.
// The close button and the back key both call back() of the C++ Popup.
ModalLayer {
    id: frame

    property alias title: header.title
    property alias titleName: header.titleName
    property alias subtitle: header.subtitle
    property alias icon: header.icon
    // Further buttons for the header.
    property alias actions: actionRow.data
    // The close button's objectName; empty leaves the button out.
    property string closeName: "btn_close"
    // The height that the children need; without one the panel is as high as the window allows.
    property real contentHeight: Infinity
    // Stands at the top of the screen rather than in its middle, so that an on-screen keyboard, which opens at the
    // foot, covers none of it.
    property bool keyboardBelow: false
    // A hint on the backdrop, below the panel.
    property alias footnote: hint.text
    property int padding: Theme.gap
    default property alias content: body.data

    Label {
        id: hint

        anchors { top: panel.bottom; topMargin: Theme.gapLarge; horizontalCenter: parent.horizontalCenter }
        font.pixelSize: Theme.textSmall
    }

    Panel {
        id: panel

        objectName: "popupContainer"
        anchors.centerIn: frame.keyboardBelow ? undefined : parent
        anchors.horizontalCenter: frame.keyboardBelow ? parent.horizontalCenter : undefined
        anchors.top: frame.keyboardBelow ? parent.top : undefined
        anchors.topMargin: Theme.gapLarge
        width: Math.min(parent.width - 2 * Theme.gap, Theme.readingWidth)
        height: Math.min(parent.height - 2 * Theme.gapLarge, header.height + frame.contentHeight + frame.padding)
        border.color: Theme.line
        border.width: Theme.border
        radius: Theme.radiusLarge

        Accessible.role: Accessible.Dialog
        Accessible.name: frame.title

        MouseArea { anchors.fill: parent }

        // Plain opaque faces over all of the panel but its rounded corners: the software renderer paints nothing
        // that they cover, so a change inside the popup does not repaint the screen and the backdrop beneath it.
        Rectangle {
            anchors { fill: parent; margins: Theme.border; topMargin: panel.radius; bottomMargin: panel.radius }
            color: panel.color
        }

        Rectangle {
            anchors { fill: parent; margins: Theme.border; leftMargin: panel.radius; rightMargin: panel.radius }
            color: panel.color
        }

        HeaderBar {
            id: header

            width: parent.width
            color: "transparent"

            Row {
                id: actionRow

                spacing: Theme.gapSmall
            }

            ToolButton {
                objectName: frame.closeName
                flat: true
                icon: "close"
                text: Lang.buttons["close.label"]
                visible: frame.closeName !== ""
                onTapped: frame.backPressed()
            }
        }

        Item {
            id: body

            anchors { fill: parent; margins: frame.padding; topMargin: header.height }
        }
    }
}
