import QtQuick
import Qor.Components
import Qor.Single

// The popup stands at the top and holds five rows of results, which end where a phone's on-screen keyboard begins:
// while the waiter types, every button that shows can be seen and tapped, and a letter relabels no more of them.
PopupFrame {
    id: frame

    required property SearchPopup popup

    closeName: ""
    contentHeight: field.height + Theme.gapTiny + 5 * results.cellHeight
    keyboardBelow: true
    icon: "search"
    title: Lang.titles["article_search"]
    actions: ToolButton {
        objectName: "btn_close"
        flat: true
        icon: "close"
        text: Lang.buttons["close.label"]
        onTapped: frame.popup.close()
    }

    Connections {
        target: frame.popup

        function onSearched() { results.positionViewAtBeginning(); }
    }

    TextField {
        id: field

        objectName: "searchInput"
        anchors { left: parent.left; right: clear.left; rightMargin: Theme.gapSmall }
        focus: true
        prompt: Lang.inputBoxes["inp_article_name"]
        text: frame.popup.query
        onEdited: text => frame.popup.search(text)
    }

    ToolButton {
        id: clear

        objectName: "clearButton"
        anchors.right: parent.right
        icon: "backspace"
        text: Lang.buttons["search_clear.label"]
        onTapped: frame.popup.search("")
    }

    ArticleGrid {
        id: results

        objectName: "place_result_btns"
        anchors { fill: parent; topMargin: field.height + Theme.gapTiny }
        model: frame.popup.results
        // The blank buttons kept ready below what was found are nothing to scroll to.
        interactive: frame.popup.found > screenful
        // The grid also makes the row below the last that shows.
        onScreenfulChanged: frame.popup.keepTilesReady(screenful + columns)
        onTapped: row => frame.popup.add(row)

        // An opaque ground under the buttons, so that relabelling them repaints nothing that lies beneath.
        Rectangle {
            parent: results.contentItem
            z: -1
            width: results.width
            height: Math.max(results.contentHeight, results.height)
            color: Theme.panel
        }
    }

    EmptyState {
        anchors.fill: results
        icon: "manage_search"
        visible: !frame.popup.hasResults
    }
}
