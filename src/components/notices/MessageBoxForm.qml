import QtQuick
import QtQuick.Layouts
import Qor.Components

// A dialog. One with an input stands a little higher, above the keypad, and still covers the middle of the
// window, where the start screen has its logo.
ModalLayer {
    id: dialog

    required property MessageBox box
    readonly property bool asksYesNo: box.type === "ST_YESNO"
    readonly property bool canCancel: box.type === "ST_OKCANCEL"
    readonly property string icon: {
        if (box.hasInput)
            return box.masked ? "lock" : "edit";
        if (asksYesNo || canCancel)
            return "question_mark";
        return box.color.r > box.color.b ? "priority_high" : "info_outline";
    }

    component Answer: ActionButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 96
        textSize: Theme.textLarge
    }

    objectName: "MessageBox"
    onBackPressed: if (canCancel) box.cancel()

    Panel {
        objectName: "panel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - height) / (dialog.box.hasInput ? 2.5 : 2)
        width: 640
        height: content.height + 2 * content.y
        border.color: dialog.box.color
        border.width: Theme.border
        radius: Theme.radiusLarge

        Accessible.role: Accessible.Dialog
        Accessible.name: dialog.box.title

        ColumnLayout {
            id: content

            x: 32
            y: 32
            width: parent.width - 2 * x
            spacing: Theme.gapLarge

            RowLayout {
                spacing: Theme.gapLarge

                Rectangle {
                    implicitWidth: 80
                    implicitHeight: 80
                    color: dialog.box.color
                    radius: 40

                    Icon { anchors.centerIn: parent; color: "white"; name: dialog.icon; size: 44 }
                }

                Label {
                    objectName: "title"
                    Layout.fillWidth: true
                    font.bold: true
                    font.pixelSize: Theme.textTitle
                    maximumLineCount: 4
                    text: dialog.box.title
                    wrapMode: Text.Wrap
                }
            }

            Label {
                objectName: "message"
                Layout.fillWidth: true
                font.pixelSize: 28
                lineHeight: 1.12
                maximumLineCount: 16
                text: dialog.box.message
                visible: text !== ""
                wrapMode: Text.Wrap
            }

            TextField {
                objectName: "input"
                Layout.fillWidth: true
                focus: dialog.box.hasInput
                keyboard: dialog.box.numberKeyboard ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
                masked: dialog.box.masked
                prompt: dialog.box.prompt
                text: dialog.box.inputData
                textSize: Theme.textTitle
                visible: dialog.box.hasInput
                onAccepted: dialog.box.ok()
                onEdited: text => dialog.box.inputData = text
            }

            RowLayout {
                Layout.topMargin: Theme.gapSmall
                spacing: Theme.gap

                Answer {
                    objectName: "btn_ok"
                    primary: true
                    text: Lang.buttons["ok.label"]
                    visible: !dialog.asksYesNo
                    onTapped: dialog.box.ok()
                }
                Answer {
                    objectName: "btn_cancel"
                    text: Lang.buttons["cancel.label"]
                    visible: dialog.canCancel
                    onTapped: dialog.box.cancel()
                }
                Answer {
                    objectName: "btn_yes"
                    primary: true
                    text: Lang.buttons["yes.label"]
                    visible: dialog.asksYesNo
                    onTapped: dialog.box.yes()
                }
                Answer {
                    objectName: "btn_no"
                    text: Lang.buttons["no.label"]
                    visible: dialog.asksYesNo
                    onTapped: dialog.box.no()
                }
            }
        }
    }
}
