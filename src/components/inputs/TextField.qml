import QtQuick
import Qor.Components

// A one-line input. Bind `text` to the screen's value and hand changes back in onEdited.
// `focus: true` or forceActiveFocus() gives it the keyboard.
Item {
    id: control

    property alias text: input.text
    // Shown inside while it is empty.
    property string prompt
    // Shown above it.
    property string caption
    property alias captionName: captionLabel.objectName
    // Shown below it, and turns its border red.
    property string error
    // False where the screen shows the error elsewhere; the border still turns red.
    property bool errorBelow: true
    // A text too long for the field at textSize is drawn smaller, down to the smallest size, so that it
    // shows whole.
    property bool shrinks: false
    // Where the box starts below the caption, to line up what stands beside it.
    readonly property real boxTop: box.y
    property string icon
    // Beside the value, inside the field: "%", "EUR". An empty field shows none, which would read as its content.
    property string unit
    // The on-screen keyboard: Qt.ImhDigitsOnly, Qt.ImhFormattedNumbersOnly, Qt.ImhUrlCharactersOnly...
    property int keyboard: Qt.ImhNoPredictiveText
    property bool masked: false
    property int textSize: Theme.textLarge
    property alias readOnly: input.readOnly
    property alias maximumLength: input.maximumLength
    property alias horizontalAlignment: input.horizontalAlignment
    property alias validator: input.validator
    readonly property bool editing: input.activeFocus
    readonly property bool centred: input.horizontalAlignment === TextInput.AlignHCenter
    readonly property real startRoom: icon ? 68 : Theme.gapLarge
    readonly property real endRoom: unitLabel.visible ? unitLabel.width + Theme.gapLarge + Theme.gapSmall : Theme.gapLarge

    signal edited(string text)
    // Enter.
    signal accepted
    // Enter, or the keyboard went elsewhere.
    signal editingFinished
    signal tapped

    function selectAll() { input.selectAll(); }
    function dropFocus() { input.focus = false; }

    implicitWidth: 320
    implicitHeight: box.y + Theme.touchSize + (errorLabel.visible ? errorLabel.height : 0)
    onActiveFocusChanged: if (activeFocus) Stage.later(takeKeyboard)

    function takeKeyboard() {
        if (activeFocus)
            input.forceActiveFocus();
    }

    Label {
        id: captionLabel

        width: parent.width
        bottomPadding: Theme.gapSmall
        leftPadding: Theme.gapTiny
        color: Theme.textMuted
        font.pixelSize: Theme.textSmall
        text: control.caption
        visible: text !== ""
    }

    Rectangle {
        id: box

        y: control.caption ? captionLabel.height : 0
        width: parent.width
        height: parent.height - y - (errorLabel.visible ? errorLabel.height : 0)
        border.color: control.error ? Theme.danger : input.activeFocus ? Theme.accent : Theme.line
        border.width: Theme.border
        color: control.enabled && !input.readOnly ? Theme.ground : Theme.panel
        radius: Theme.radius

        Icon {
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            color: input.activeFocus ? Theme.accent : Theme.textMuted
            name: control.icon
            size: 36
        }

        // A few pixels clear of the cursor, which stands at the start, or in the middle of a centred field.
        Label {
            anchors.fill: input
            leftPadding: control.centred ? (input.activeFocus ? width / 2 + Theme.gapSmall : 0) : Theme.gapSmall
            color: Theme.textMuted
            font.pixelSize: Math.min(control.textSize, Theme.textLarge)
            horizontalAlignment: control.centred && !input.activeFocus ? Text.AlignHCenter : Text.AlignLeft
            text: control.prompt
            visible: input.displayText === ""
        }

        Label {
            id: unitLabel

            objectName: "unit"
            anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            color: Theme.textMuted
            font.pixelSize: Math.min(control.textSize, Theme.textLarge)
            text: control.unit
            visible: text !== "" && input.displayText !== ""
        }

        MouseArea {
            anchors.fill: parent
            onPressed: input.forceActiveFocus()
        }

        TextInput {
            id: input

            anchors.fill: parent
            // A centred value stays in the middle of the field, whatever stands beside it.
            anchors.leftMargin: control.centred ? Math.max(control.startRoom, control.endRoom) : control.startRoom
            anchors.rightMargin: control.centred ? Math.max(control.startRoom, control.endRoom) : control.endRoom
            clip: true
            color: enabled ? Theme.text : Theme.textDisabled
            echoMode: control.masked ? TextInput.Password : TextInput.Normal
            font.family: Theme.font
            // A digit is a little over half as wide as the type is high.
            font.pixelSize: control.shrinks ? Math.max(Theme.textSmall, Math.min(control.textSize, width / (0.6 * Math.max(1, text.length)))) : control.textSize
            inputMethodHints: control.keyboard
            passwordMaskDelay: 0
            selectedTextColor: Theme.accentText
            selectionColor: Theme.accent
            verticalAlignment: TextInput.AlignVCenter
            onAccepted: control.accepted()
            onEditingFinished: control.editingFinished()
            onTextEdited: control.edited(text)

            Accessible.role: Accessible.EditableText
            Accessible.name: control.caption || control.prompt
            Accessible.passwordEdit: control.masked
        }

        // Hears the press and leaves it to what lies below.
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.IBeamCursor
            onPressed: mouse => {
                mouse.accepted = false;
                control.tapped();
            }
        }
    }

    Label {
        id: errorLabel

        objectName: "error"
        anchors.top: box.bottom
        width: parent.width
        leftPadding: Theme.gapTiny
        topPadding: Theme.gapSmall
        color: Theme.danger
        font.pixelSize: Theme.textSmall
        text: control.error
        visible: text !== "" && control.errorBelow
        wrapMode: Text.Wrap
    }
}
