pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// One choice from a list of texts. The screen owns it: bind `currentIndex` and store the new one in onChosen.
// The entries of the open list are named "option:0", "option:1"...
Pressable {
    id: control

    property var options: []
    property int currentIndex: -1
    // Shown while nothing is chosen, and above the open list.
    property string prompt
    property string icon
    readonly property bool hasChoice: currentIndex >= 0 && currentIndex < options.length

    // Raised only for an entry other than the current one.
    signal chosen(int index)

    implicitWidth: 320
    implicitHeight: Theme.touchSize
    text: hasChoice ? options[currentIndex] : prompt
    onTapped: list.open()

    Accessible.role: Accessible.ComboBox

    Rectangle {
        anchors.fill: parent
        border.color: Theme.line
        border.width: Theme.border
        color: control.down ? Theme.pressed : Theme.raised
        radius: Theme.radius
    }

    Icon {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.textMuted
        name: control.icon
        size: 36
    }

    Label {
        anchors { fill: parent; leftMargin: control.icon ? 68 : Theme.gapLarge; rightMargin: 68 }
        color: control.hasChoice && control.enabled ? Theme.text : Theme.textMuted
        text: control.text
    }

    Icon {
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        color: Theme.textMuted
        name: "expand_more"
    }

    Sheet {
        id: list

        objectName: "DropDownList"
        title: control.prompt
        model: control.options
        delegate: SheetRow {
            required property int index
            required property string modelData

            objectName: "option:" + index
            icon: index === control.currentIndex ? "radio_button_checked" : "radio_button_unchecked"
            tint: index === control.currentIndex ? Theme.accent : Theme.textMuted
            text: modelData
            onTapped: {
                list.close();
                if (index !== control.currentIndex)
                    control.chosen(index);
            }
        }
    }
}
