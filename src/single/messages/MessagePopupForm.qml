import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Single

PopupFrame {
    id: frame

    required property MessagePopup popup
    readonly property bool hasMessages: popup.rows.count > 0

    closeName: ""
    // Leaves a backdrop above and below that a thumb can hit.
    contentHeight: hasMessages ? 780 : 360
    footnote: Lang.labels["tap_outside_to_close"]
    icon: "notifications"
    title: Lang.titles["messages"]
    actions: Label {
        objectName: "txt_clock"
        rightPadding: Theme.gap
        color: Theme.textMuted
        text: frame.popup.clock
    }
    onBackdropTapped: popup.close()

    EmptyState {
        objectName: "emptyMsg"
        anchors.fill: parent
        icon: "room_service"
        text: Lang.labels["no_messages"]
        visible: !frame.hasMessages
    }

    MessageList {
        objectName: "messages"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: controls.top }
        anchors.bottomMargin: Theme.gap
        model: frame.popup.rows
        selectedRow: frame.popup.selectedRow
        onRowTapped: row => frame.popup.select(row)
    }

    Item {
        id: controls

        objectName: "msgControls"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 300
        visible: frame.hasMessages

        Panel {
            anchors { fill: parent; rightMargin: remove.width + Theme.gap }
            color: Theme.raised

            ScrollColumn {
                id: pane

                anchors.fill: parent

                HtmlTextLabel {
                    objectName: "msgDetail"
                    color: Theme.text
                    font.pixelSize: Theme.textLarge
                    htmlText: frame.popup.detail
                    onHtmlTextChanged: pane.contentY = 0

                    Layout.fillWidth: true
                }
            }
        }

        IconButton {
            id: remove

            objectName: "btn_delete"
            anchors { right: parent.right; bottom: parent.bottom }
            height: Theme.tileWidth
            borderColor: "transparent"
            destructive: true
            icon: "delete"
            text: Lang.buttons["remove.label"]
            onTapped: frame.popup.deleteSelected()
        }
    }
}
