pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qor.Components

Page {
    id: page

    required property var view

    HeaderBar {
        id: header

        width: parent.width
        backName: "btn_back"
        subtitle: "One of every control"
        title: Lang.labels["settings"]

        ToolButton { objectName: "more"; icon: "more_vert"; onTapped: menu.open() }
    }

    ViewMenu {
        id: menu

        items: page.view.menuItems
        title: "Options"
        onChosen: (index, name) => page.view.note(name + " at " + index)
    }

    ScrollColumn {
        anchors { fill: parent; topMargin: header.height }

        Row {
            spacing: Theme.gapSmall

            ArticleGroupSparkButton { objectName: "group"; icon: "star"; selected: true; text: "Most used" }
            ArticleGroupSparkButton { borderColor: "#E67E22"; text: "Hot drinks" }
            ArticleSparkButton {
                objectName: "article"
                borderColor: "#3498DB"
                hitsLabel: "2×"
                longPressEnabled: true
                text: "Cappuccino grande"
                onLongPressed: page.view.note("long press")
                onTapped: page.view.note("tap")
            }
            ArticleSparkButton { objectName: "colourless"; borderColor: "transparent"; text: "Freshly squeezed orange juice 0.2 l" }
            ArticleSparkButton { objectName: "black"; text: "<b>Čevapčiči</b>" }
        }

        Row {
            spacing: Theme.gapSmall

            IconButton { id: messages; objectName: "messages"; icon: "notifications"; text: "Messages" }
            IconButton { objectName: "disabled"; enabled: false; icon: "print"; text: "Test"; onTapped: page.view.note("tap") }
            IconButton { destructive: true; icon: "delete"; text: "Delete" }
            IconButton { imageSource: "qrc:/assets/ico_users_ok.svg"; text: "Mine" }
            IconButton { icon: "payments"; primary: true; text: "Pay" }
        }

        RowLayout {
            ActionButton { objectName: "blink"; icon: "table_restaurant"; text: "Open"; onTapped: Blinker.Blink(messages) }
            ActionButton { Layout.fillWidth: true; icon: "save"; primary: true; text: "Save the order" }
            BusyIndicator {}
        }

        TextField { objectName: "field"; Layout.fillWidth: true; caption: "Tax number"; error: "Too short"; icon: "search"; prompt: "12345678" }
        CheckBox { objectName: "check"; Layout.fillWidth: true; text: "Show only my orders"; onToggled: on => checked = on }

        DropDown {
            objectName: "printers"
            Layout.fillWidth: true
            icon: "print"
            options: ["Bar", "Kitchen"]
            prompt: "Printer"
            onChosen: index => {
                currentIndex = index;
                page.view.note("chose " + index);
            }
        }

        RichLabel { objectName: "rich"; html: "<b>Fish & chips</b><br><i>no salt</i> <img src='missing.png'><3" }

        Row {
            spacing: Theme.gap

            Repeater {
                model: ["lang_EN", "lang_SI", "lang_RS", "lang_HU", "users", "merge", "merge_ok"]

                Picture { required property string modelData; width: 80; height: 60; name: "ico_" + modelData }
            }
        }

        EmptyState { Layout.fillWidth: true; icon: "receipt_long"; text: "The order is empty." }

        ScrollList {
            objectName: "list"
            Layout.fillWidth: true
            Layout.preferredHeight: 300
            model: page.view.rows
            delegate: SheetRow {
                required property int number

                objectName: "row:" + number
                text: "Row " + number
                onTapped: page.view.note(text)
            }
        }
    }
}
