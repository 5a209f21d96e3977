import QtQuick
import Qor.Components
import Qor.Single

// Upright, the articles lie between the order and its actions, under the thumb.
// On a wide screen they stand beside both.
Page {
    id: page

    required property MainView view
    readonly property bool wide: width > height
    readonly property real orderWidth: wide ? 760 : width - 2 * Theme.gap

    MainHeader {
        id: header

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap; topMargin: Theme.tileGap }
        view: page.view
    }

    OrderPanel {
        id: order

        x: Theme.gap
        anchors { top: header.bottom; topMargin: Theme.tileGap }
        width: page.orderWidth
        height: page.wide ? actions.y - y - Theme.tileGap : implicitHeight + (page.height - 1280) / 2
        view: page.view
    }

    ArticleChooser {
        anchors {
            left: page.wide ? order.right : parent.left
            right: parent.right
            top: page.wide ? header.bottom : order.bottom
            bottom: page.wide ? actions.bottom : actions.top
            margins: Theme.gap
            topMargin: Theme.tileGap
            bottomMargin: page.wide ? 0 : Theme.tileGap
        }
        view: page.view
    }

    OrderActions {
        id: actions

        x: Theme.gap
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        width: page.orderWidth
        view: page.view
    }
}
