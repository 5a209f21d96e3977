import QtQuick
import Qor.Components
import Qor.Tabbed

Page {
    id: page

    required property PositionSelectView view

    HeaderBar {
        id: header

        width: parent.width
        backName: "btn_back"
        backText: Lang.buttons["order_back.label"]
        title: Lang.titles["position_select"]
        onBack: page.view.back()
    }

    TextField {
        id: name

        objectName: "inp"
        anchors { top: header.bottom; margins: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width, Theme.readingWidth) - 2 * Theme.gap
        icon: "edit"
        prompt: page.view.prompt
        text: page.view.name
        onAccepted: page.view.save()
        onEdited: text => page.view.editName(text)
        onTapped: page.view.editName(name.text)
    }

    PositionList {
        id: list

        objectName: "ordList"
        anchors { top: name.bottom; bottom: apply.top; margins: Theme.gap }
        width: parent.width
        model: page.view.rows
        selectedRow: page.view.selectedRow
        onRowTapped: row => page.view.choose(row)

        Accessible.name: header.title
    }

    BusyIndicator {
        anchors.centerIn: list
        color: Theme.inkAccent
        visible: !page.view.ready && !page.view.failed
    }

    Column {
        objectName: "loading"
        anchors.centerIn: list
        visible: page.view.failed

        EmptyState {
            width: list.width
            icon: "wifi_off"
            light: true
            text: Lang.labels["table_list_failed"]
        }

        ActionButton {
            objectName: "reload"
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "refresh"
            text: Lang.buttons["connect.label"]
            onTapped: page.view.loadTables()
        }
    }

    ActionButton {
        id: apply

        objectName: "apply"
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.gap, Theme.readingWidth)
        height: 96
        enabled: page.view.ready
        icon: "save"
        primary: true
        text: page.view.applyLabel
        textSize: Theme.textLarge
        onTapped: page.view.save()
    }
}
