import QtQuick
import Qor.Components

// What the item renderers of a SelectionList share: the ground, the check mark and the label for `text`.
Pressable {
    id: row

    required property int index
    required property bool selected
    property alias labelName: label.objectName
    // Kept free on the right.
    property real trailingWidth: 0
    readonly property SelectionList list: ListView.view as SelectionList
    readonly property bool several: list?.selection.several ?? false

    objectName: "row:" + text
    width: list?.width ?? 0
    height: Theme.touchSize
    onTapped: list.selection.tap(index)

    Accessible.role: several ? Accessible.CheckBox : Accessible.RadioButton
    Accessible.checked: selected

    HoverHandler { id: hover }

    Rectangle {
        anchors.fill: parent
        border.color: row.selected ? Theme.accent : Theme.line
        border.width: row.selected || hover.hovered ? Theme.border : 0
        color: row.down ? Theme.pressed : row.selected ? Theme.accentSoft : Theme.raised
        radius: Theme.radius
    }

    Icon {
        id: mark

        x: Theme.gapLarge
        anchors.verticalCenter: parent.verticalCenter
        color: row.selected ? Theme.accent : Theme.textMuted
        name: row.several ? (row.selected ? "check_box" : "check_box_outline_blank")
            : row.selected ? "radio_button_checked" : "radio_button_unchecked"
    }

    Label {
        id: label

        anchors { left: mark.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gapLarge + row.trailingWidth }
        height: parent.height
        font.pixelSize: Theme.textLarge
        maximumLineCount: 2
        text: row.text
        wrapMode: Text.Wrap
    }
}
