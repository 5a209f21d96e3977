import QtQuick
import Qor.Components

// What a list shows in place of rows. Give it the list's place; it centres itself there.
Item {
    id: state

    property string icon
    property string text
    // On a light list.
    property bool light: false
    // The caption's colour, for a state drawn straight on a coloured page.
    property color ink: light ? Theme.inkMuted : Theme.textMuted

    implicitHeight: content.height + 2 * Theme.gapLarge

    Column {
        id: content

        anchors.centerIn: parent
        spacing: Theme.gap

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 104
            height: 104
            color: state.light ? Theme.paperPressed : Theme.raised
            radius: 52
            visible: state.icon !== ""

            Icon {
                anchors.centerIn: parent
                color: caption.color
                name: state.icon
                size: 52
            }
        }

        Label {
            id: caption

            width: Math.min(state.width - 2 * Theme.gapLarge, 560)
            color: state.ink
            horizontalAlignment: Text.AlignHCenter
            text: state.text
            wrapMode: Text.Wrap
        }
    }
}
