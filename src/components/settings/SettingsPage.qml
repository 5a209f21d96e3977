import QtQuick
import QtQuick.Layouts
import Qor.Components

// The frame of both settings screens: title, the sections given as children, the register's section, and
// the status line at the foot.
Page {
    id: page

    required property SettingsScreen settings
    property alias backName: header.backName
    default property alias sections: sectionColumn.data

    HeaderBar {
        id: header

        width: parent.width
        backText: Lang.buttons["order_back.label"]
        icon: "account_circle"
        title: page.settings.title
        onBack: page.settings.back()

        Item {
            objectName: "loading"
            width: Theme.touchSize
            height: Theme.touchSize
            visible: page.settings.synchronising

            BusyIndicator {
                anchors.centerIn: parent
                width: Theme.iconSize
                height: Theme.iconSize
            }
        }
    }

    ScrollColumn {
        objectName: "loaded"
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        padding: Theme.gap
        spacing: Theme.gapLarge

        // At the top, where the on-screen keyboard does not cover the address.
        RegisterSection { settings: page.settings }

        ColumnLayout {
            id: sectionColumn

            spacing: Theme.gapLarge
        }

        Label {
            objectName: "status"
            Layout.fillWidth: true
            color: Theme.textMuted
            font.pixelSize: Theme.textSmall
            horizontalAlignment: Text.AlignHCenter
            text: page.settings.status
            wrapMode: Text.Wrap
        }
    }
}
