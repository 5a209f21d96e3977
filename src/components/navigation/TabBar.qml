import QtQuick
import Qor.Components

// The tabs of the tabbed set.
Rectangle {
    id: bar

    required property Workspace workspace

    component Tab: Pressable {
        id: tab

        required property Workspace workspace
        required property int position
        property string icon
        readonly property bool selected: workspace.currentTab === position
        readonly property color tint: selected ? Theme.accent : Theme.textMuted

        x: position * width
        width: parent.width / 3
        height: parent.height
        text: workspace.tabLabels[position]
        onTapped: workspace.selectTab(position)

        Accessible.role: Accessible.PageTab
        Accessible.selected: selected

        Rectangle {
            anchors { fill: parent; margins: Theme.gapSmall }
            color: tab.selected ? Theme.accentSoft : Theme.raised
            radius: height / 2
            visible: tab.selected || tab.down
        }

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon {
                color: tab.tint
                name: tab.icon
                size: 32
            }

            Label {
                height: 32
                color: tab.tint
                font.pixelSize: Theme.textSmall
                font.weight: tab.selected ? Font.Bold : Font.Medium
                text: tab.text
            }
        }
    }

    objectName: "TabBar"
    implicitHeight: Theme.tabBarHeight
    color: Theme.panel

    Tab {
        objectName: "Groups"
        icon: "restaurant_menu"
        position: 0
        workspace: bar.workspace
    }

    Tab {
        objectName: "Orders"
        icon: "receipt_long"
        position: 1
        workspace: bar.workspace
    }

    Tab {
        objectName: "Settings"
        icon: "settings"
        position: 2
        workspace: bar.workspace
    }
}
