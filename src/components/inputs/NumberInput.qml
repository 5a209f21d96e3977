import QtQuick
import Qor.Components

// A field for a number that is typed over: a tap selects all of it, and Enter closes the keyboard. It cuts
// nothing typed: what it cannot take, the screen refuses with a message in `error`.
TextField {
    horizontalAlignment: TextInput.AlignHCenter
    keyboard: Qt.ImhFormattedNumbersOnly
    shrinks: true
    textSize: Theme.textTitle
    onAccepted: dropFocus()
    // The press that is heard here goes on to place the cursor.
    onTapped: Stage.later(selectAll)
}
