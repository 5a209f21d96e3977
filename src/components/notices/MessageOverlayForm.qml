import QtQuick
import Qor.Components

// The wait overlay.
ModalLayer {
    id: wait

    required property MessageOverlay overlay
    readonly property color ink: Theme.textOn(overlay.color)

    component Line: Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 12
        visible: text !== ""
        wrapMode: Text.Wrap
    }

    objectName: "MessageOverlay"
    shown: overlay.visible
    onBackdropTapped: overlay.tap()
    onBackPressed: overlay.tap()

    // A dialog over the overlay is read alone.
    Panel {
        objectName: "panel"
        anchors.centerIn: parent
        visible: wait.onTop
        width: 600
        height: content.height + 2 * content.y
        color: wait.overlay.color
        radius: Theme.radiusLarge

        Accessible.role: Accessible.AlertMessage
        Accessible.name: wait.overlay.title

        Column {
            id: content

            x: Theme.gapHuge
            y: 48
            width: parent.width - 2 * x
            spacing: Theme.gapLarge

            BusyIndicator {
                objectName: "busy"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 88
                height: 88
                color: wait.ink
                visible: wait.overlay.busy
            }

            Line {
                objectName: "title"
                color: wait.ink
                font.bold: true
                font.pixelSize: Theme.textTitle
                text: wait.overlay.title
            }

            Line {
                objectName: "message"
                color: wait.ink
                font.pixelSize: 28
                text: wait.overlay.message
            }

            Line {
                objectName: "hint"
                color: wait.ink
                font.italic: true
                font.pixelSize: Theme.textSmall
                text: wait.overlay.hint
            }
        }
    }
}
