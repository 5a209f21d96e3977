import QtQuick
import Qor.Components

// A list of choices that rises from the bottom, under the thumb. A tap beside it or the back key closes it.
ModalLayer {
    id: sheet

    property string title
    property var model
    property alias delegate: list.delegate
    // Rows are made when the sheet is first opened.
    property bool used: false

    function open() {
        used = true;
        shown = true;
    }

    function close() { shown = false; }

    shown: false
    onBackdropTapped: close()
    onBackPressed: close()

    Panel {
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.gap, 800)
        height: list.y + list.height + Theme.gap
        border.color: Theme.line
        border.width: Theme.border
        radius: Theme.radiusLarge

        MouseArea { anchors.fill: parent }

        Label {
            id: heading

            x: Theme.gapLarge + Theme.gapSmall
            width: parent.width - 2 * x
            height: text ? Theme.touchSize : Theme.gap
            font.bold: true
            font.pixelSize: Theme.textLarge
            text: sheet.title
        }

        ScrollList {
            id: list

            x: Theme.gap
            y: heading.height
            width: parent.width - 2 * x
            height: Math.min(count * (Theme.barHeight + spacing) - spacing, sheet.height * 0.75)
            model: sheet.used ? sheet.model : null
            spacing: Theme.gapSmall
        }
    }
}
