pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Qor.App
import Qor.Components

PopupFrame {
    id: frame

    required property FilePopup popup

    icon: "folder_open"
    subtitle: popup.folder
    title: popup.title
    onSubtitleChanged: list.positionViewAtBeginning()
    actions: ToolButton {
        objectName: "btn_up"
        icon: "arrow_upward"
        text: Lang.buttons["folder_up.label"]
        onTapped: frame.popup.goUp()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ScrollList {
            id: list

            Layout.fillHeight: true
            Layout.fillWidth: true
            model: frame.popup.entries
            spacing: Theme.gapSmall
            delegate: SheetRow {
                required property int index
                required property bool isFolder
                required property string name

                objectName: "file:" + name
                height: Theme.touchSize
                icon: isFolder ? "folder" : "description"
                text: name
                tint: isFolder ? Theme.textMuted : Theme.accent
                onTapped: frame.popup.pick(index)
            }

            EmptyState {
                anchors.fill: parent
                icon: "folder_off"
                text: Lang.labels["folder_empty"]
                visible: list.count === 0
            }
        }

        ActionButton {
            objectName: "btn_choose"
            Layout.fillWidth: true
            icon: "check"
            primary: true
            text: Lang.buttons["ok.label"]
            visible: frame.popup.wantsFolder
            onTapped: frame.popup.chooseFolder()
        }
    }
}
