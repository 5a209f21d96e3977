import QtQuick
import Qor.Components
import Qor.Tabbed

// The order screen in split mode: two lists, and under each its transfers, its total and its payment.
Item {
    id: body

    required property OrderDetailView view
    readonly property real half: (width - Theme.gapSmall) / 2

    signal leftPaymentWanted
    signal rightPaymentWanted

    SplitList {
        objectName: "artList"
        anchors { top: parent.top; bottom: panel.top; bottomMargin: Theme.gap }
        width: body.half
        side: body.view.leftSide
    }

    SplitList {
        objectName: "art2List"
        anchors { top: parent.top; bottom: panel.top; bottomMargin: Theme.gap; right: parent.right }
        width: body.half
        side: body.view.rightSide
    }

    Rectangle {
        id: panel

        anchors.bottom: parent.bottom
        width: parent.width
        height: controls.height + operations.height + 2 * Theme.gap
        color: Theme.panel

        Item {
            id: controls

            objectName: "split_controls"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            height: Theme.touchSize

            TransferButtons {
                width: parent.width / 2 - Theme.gap
                side: body.view.leftSide
                toRight: true
            }

            TransferButtons {
                anchors.right: parent.right
                width: parent.width / 2 - Theme.gap
                side: body.view.rightSide
                toRight: false
            }
        }

        Item {
            id: operations

            objectName: "split_operations"
            anchors { left: controls.left; right: controls.right; top: controls.bottom }
            height: leftPayment.height

            SidePayment {
                id: leftPayment

                width: parent.width / 2 - Theme.gap
                caption: body.view.leftSide.payCaption
                sideName: "left"
                total: body.view.leftSide.total
                onTapped: body.leftPaymentWanted()
            }

            SidePayment {
                anchors.right: parent.right
                width: leftPayment.width
                caption: body.view.rightSide.payCaption
                sideName: "right"
                total: body.view.rightSide.total
                onTapped: body.rightPaymentWanted()
            }
        }
    }
}
