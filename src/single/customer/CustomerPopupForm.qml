import QtQuick
import QtQuick.Layouts
import Qor.Components
import Qor.Single

PopupFrame {
    id: frame

    required property CustomerPopup popup

    closeName: popup.locked ? "" : "btn_close"
    contentHeight: column.implicitHeight
    icon: "badge"
    padding: Theme.gapLarge
    title: "Stranka"
    onBackdropTapped: popup.back()

    ColumnLayout {
        id: column

        width: parent.width
        enabled: !frame.popup.locked
        spacing: Theme.gap

        Label {
            objectName: "txt_customer"
            Layout.fillWidth: true
            font.pixelSize: Theme.textLarge
            font.weight: Font.Medium
            text: frame.popup.title
        }

        TextField {
            id: input

            objectName: "inp_search"
            Layout.fillWidth: true
            focus: true
            icon: "tag"
            prompt: "PIB"
            text: frame.popup.attachedTaxNumber
            textSize: Theme.textTitle
            onAccepted: dropFocus()
        }

        // One height in every state, that of the longest report, so that the popup never moves under the thumb.
        // A longer one scrolls, and shows its last lines.
        Panel {
            Layout.fillWidth: true
            implicitHeight: 330
            color: Theme.ground

            Flickable {
                anchors.fill: parent
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                contentHeight: report.height
                contentY: Math.max(0, contentHeight - height)

                Label {
                    id: report

                    objectName: "txt_process"
                    width: parent.width
                    color: frame.popup.reportColor
                    padding: Theme.gapLarge
                    text: frame.popup.report
                    wrapMode: Text.Wrap
                }
            }

            EmptyState {
                anchors.fill: parent
                icon: "person_search"
                text: "PIB ima 9 cifara"
                visible: report.text === ""
            }
        }

        ActionButton {
            objectName: "btn_apply"
            Layout.fillWidth: true
            icon: frame.popup.locked ? "" : "check"
            primary: true
            text: frame.popup.locked ? "" : "Potvrdi"
            visible: !frame.popup.hasCustomer
            onTapped: frame.popup.apply(input.text)

            BusyIndicator {
                anchors.centerIn: parent
                width: 56
                height: 56
                visible: frame.popup.locked
            }
        }

        ActionButton {
            objectName: "btn_remove"
            Layout.fillWidth: true
            destructive: true
            icon: "person_remove"
            text: "Ukloni stranku"
            visible: frame.popup.hasCustomer
            onTapped: frame.popup.remove()
        }
    }
}
