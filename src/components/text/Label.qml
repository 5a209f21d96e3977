import QtQuick
import Qor.Components

// Plain text: a name from the register is never read as markup.
Text {
    color: Theme.text
    elide: Text.ElideRight
    font.family: Theme.font
    font.pixelSize: Theme.textBody
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter

    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
