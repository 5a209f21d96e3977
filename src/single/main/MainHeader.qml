import QtQuick
import Qor.Components
import Qor.Single

// Whose order this is, who is taking it, and whether the kitchen has called.
Item {
    id: header

    required property MainView view

    function showGlow() {
        Blinker.Blink(messages, view.hasMessages);
    }

    height: Theme.touchSize
    Component.onCompleted: showGlow()

    Connections {
        target: header.view

        function onMessagesChanged() { header.showGlow(); }
    }

    Item {
        objectName: "info_order"
        anchors { left: parent.left; right: user.left; rightMargin: Theme.tileGap }
        height: parent.height

        Icon {
            id: table

            x: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.accent
            name: "table_restaurant"
            size: 48
        }

        Label {
            anchors { fill: parent; leftMargin: table.x + table.width + Theme.gap }
            font.bold: true
            font.pixelSize: Theme.textTitle
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textBody
            text: header.view.order.name
            wrapMode: Text.Wrap
        }
    }

    ActionButton {
        id: user

        objectName: "info_user"
        anchors { right: messages.left; rightMargin: Theme.tileGap }
        width: Math.min(implicitWidth, header.width / 3)
        faceColor: down ? Theme.pressed : Theme.panel
        icon: "manage_accounts"
        iconColor: Theme.textMuted
        longPressEnabled: true
        text: header.view.userName
        textSize: Theme.textSmall
        onLongPressed: header.view.openSettings()

        Accessible.description: Lang.labels["hold_for_settings"]
    }

    IconButton {
        id: messages

        objectName: "info_msg"
        anchors.right: parent.right
        width: Theme.touchSize
        height: Theme.touchSize
        borderColor: header.view.hasPeers ? Theme.info : "black"
        faceColor: down ? Theme.pressed : Theme.panel
        icon: header.view.hasMessages ? "notifications_active" : "notifications_none"
        iconColor: header.view.hasMessages ? Theme.info : Theme.textMuted
        onTapped: header.view.readMessages()

        Accessible.name: Lang.titles["messages"]
    }
}
