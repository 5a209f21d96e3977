pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qor.Components

// A light list of the line editor. Above it stands what has been chosen, or else its caption.
Panel {
    id: panel

    property string caption
    property alias summary: summaryLabel.text
    property alias summaryName: summaryLabel.objectName
    property alias choices: list.model
    property alias listName: list.objectName
    property alias emptyText: empty.text
    property bool several: false

    signal picked(int row)

    // The editor's form is kept for the next line, whose lists start at the top.
    function showFromTop() { list.positionViewAtBeginning(); }

    Layout.fillHeight: true
    Layout.fillWidth: true
    color: Theme.paper

    Label {
        anchors.fill: summaryLabel
        color: Theme.inkMuted
        font.weight: Font.Medium
        text: panel.caption
        visible: panel.summary === ""
    }

    Label {
        id: summaryLabel

        x: Theme.gap
        width: parent.width - 2 * x
        height: Theme.touchSize
        color: Theme.inkAccent
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textSmall
        wrapMode: Text.Wrap
    }

    ScrollList {
        id: list

        anchors { fill: parent; margins: Theme.gapSmall; topMargin: summaryLabel.height }
        spacing: Theme.gapTiny
        delegate: Pressable {
            id: row

            required property int index
            required property string name
            required property bool chosen
            required property bool writes

            objectName: writes ? "own_comment" : "row:" + name
            width: list.width
            height: Theme.touchSize
            text: name
            onTapped: panel.picked(index)

            Accessible.checkable: !writes
            Accessible.checked: chosen

            Rectangle {
                anchors.fill: parent
                border.color: row.chosen ? Theme.inkAccent : Theme.paperLine
                color: row.down ? Theme.paperPressed : row.chosen ? Theme.paperSelected : Theme.paperRaised
                radius: Theme.radiusSmall
            }

            Icon {
                id: mark

                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                color: row.chosen || row.writes ? Theme.inkAccent : Theme.inkMuted
                name: row.writes ? "edit"
                    : panel.several ? (row.chosen ? "check_box" : "check_box_outline_blank")
                    : row.chosen ? "radio_button_checked" : "radio_button_unchecked"
                size: 36
            }

            Label {
                anchors { left: mark.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
                height: parent.height
                color: row.writes ? Theme.inkAccent : Theme.ink
                maximumLineCount: 2
                text: row.name
                wrapMode: Text.Wrap
            }
        }

        EmptyState {
            id: empty

            anchors.fill: parent
            light: true
            visible: list.count === 0
        }
    }
}
