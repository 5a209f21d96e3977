import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property GroupsView view
    // The order stands beside the catalogue rather than under it.
    readonly property bool wide: width > height

    TextField {
        id: search

        objectName: "search"
        anchors { left: parent.left; right: page.wide ? order.left : parent.right; top: parent.top; margins: Theme.gapSmall }
        icon: "search"
        prompt: Lang.inputBoxes["inp_search"]
        text: page.view.picker.search
        onEdited: text => page.view.picker.search = text
        onAccepted: page.view.endSearch()
    }

    ArticleLists {
        anchors { top: search.bottom; bottom: page.wide ? parent.bottom : order.top; margins: Theme.gapSmall }
        width: page.wide ? order.x : parent.width
        picker: page.view.picker
        onArticleTapped: row => page.view.addArticle(row)
        onGroupTapped: page.view.dropFocus()
    }

    // It keeps its size when the order is empty, so that the articles never move under the finger.
    Item {
        id: order

        anchors { bottom: parent.bottom; right: parent.right }
        width: page.wide ? Math.round(parent.width * 0.4) : parent.width
        height: page.wide ? parent.height : Math.round(parent.height * 0.37)

        OrderLineList {
            id: lines

            objectName: "ordList"
            anchors { top: parent.top; bottom: button.top; bottomMargin: Theme.gapSmall }
            width: parent.width
            model: page.view.lines
            visible: page.view.order.hasLines
            onLineTapped: (row, fromRight) => page.view.tapLine(row, fromRight)

            Accessible.name: Lang.buttons["order.label"]
        }

        OrderButton {
            id: button

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
            summary: page.view.order
            textSize: Theme.textLarge
            onTapped: page.view.openOrder()
        }

        EmptyState {
            objectName: "ordListHelp"
            anchors.fill: parent
            icon: "receipt_long"
            text: Lang.textBoxes["ordListHelp.text"]
            visible: !page.view.order.hasLines
        }
    }

    Connections {
        target: page.view

        function onLineAdded(row: int) { lines.positionViewAtIndex(row, ListView.Contain); }
    }
}
