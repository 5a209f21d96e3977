import QtQuick
import Qor.Components
import Qor.Tabbed

// Tells how the customer form's search or store stands. A status takes as many lines as it needs: cut short,
// the one that the register may have stored the customer would lose what the waiter should do about it.
Item {
    id: progress

    required property ClientAddNew view
    readonly property bool failed: view.status !== ""

    // A status of several lines has no slack of its own, and its last line would sit on the caption of the
    // field below as if it belonged to it.
    implicitHeight: status.height + (status.implicitHeight > Theme.iconSize ? Theme.gap : 0)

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
        anchors { top: parent.top; left: parent.left; right: parent.right; leftMargin: Theme.iconSize + Theme.gap }
        height: Math.max(Theme.iconSize, implicitHeight)
        color: Theme.danger
        elide: Text.ElideNone
        wrapMode: Text.Wrap
        text: progress.view.status
    }
}
