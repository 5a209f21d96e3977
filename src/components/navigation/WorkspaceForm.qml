pragma ComponentBehavior: Bound
import QtQuick
import Qor.Components

// The whole application in design pixels, scaled to the window: never less than 720 x 1280.
Item {
    id: stage

    required property Workspace workspace

    width: Math.round(parent.width / scale)
    height: Math.round(parent.height / scale)
    scale: Math.min(parent.width / 720, parent.height / 1280) || 1
    transformOrigin: Item.TopLeft

    Component.onCompleted: {
        Stage.animated = workspace.animated;
        Stage.modalLayer = modalLayer;
        Stage.scale = Qt.binding(() => stage.scale);
    }

    Connections {
        target: Stage

        function onTopModalChanged() {
            stage.workspace.topModalChanged();
            if (!Stage.topModal)
                views.forceActiveFocus();
        }
    }

    ViewHost {
        id: views

        width: parent.width
        height: parent.height - (stage.workspace.tabBarVisible ? Theme.tabBarHeight : 0)
        focus: true
        workspace: stage.workspace
    }

    // Made only while it is shown, which keeps it out of the launch.
    Repeater {
        model: stage.workspace.tabBarVisible ? 1 : 0

        TabBar {
            y: views.height
            width: stage.width
            workspace: stage.workspace
        }
    }

    Item {
        id: modalLayer

        objectName: "modalLayer"
        anchors.fill: parent

        Repeater {
            model: Notices.boxes

            MessageBoxForm {}
        }

        MessageOverlayForm { overlay: Notices.overlay }
    }
}
