import QtQuick
import Qor.Components

// A field for a number that is typed over: a tap selects all of it, and Enter closes the keyboard.
TextField {
    horizontalAlignment: TextInput.AlignHCenter
    keyboard: Qt.ImhFormattedNumbersOnly
    maximumLength: 14
    textSize: Theme.textTitle
    onAccepted: dropFocus()
    // The press that is heard here goes on to place the cursor.
    onTapped: Stage.later(selectAll)
}
