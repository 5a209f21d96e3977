import QtQuick
import Qor.Components
import Qor.Tabbed

// One line that tells how the customer form's search or store stands.
Item {
    id: progress

    required property ClientAddNew view
    readonly property bool failed: view.status !== ""

    implicitHeight: Theme.iconSize

    Row {
        objectName: "loading"
        spacing: Theme.gap
        visible: progress.view.loading

        BusyIndicator {
            width: Theme.iconSize
            height: Theme.iconSize
        }

        Label {
            height: Theme.iconSize
            color: Theme.textMuted
            text: Lang.labels["customer_wait"]
        }
    }

    Row {
        objectName: "loaded"
        spacing: Theme.gap
        visible: progress.view.loaded

        Icon {
            color: progress.failed ? Theme.danger : Theme.accent
            name: progress.failed ? "error_outline" : progress.view.foundName ? "check_circle" : ""
        }

        Label {
            width: status.width
            height: Theme.iconSize
            color: Theme.accent
            text: progress.failed ? "" : progress.view.foundName
        }
    }

    Label {
        id: status

        objectName: "status"
        anchors { fill: parent; leftMargin: Theme.iconSize + Theme.gap }
        color: Theme.danger
        text: progress.view.status
    }
}
