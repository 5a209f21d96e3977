import QtQuick
import Qor.Components

// Wrapped text with bold, italic, underline and line breaks. Set `html`, not `text`.
Label {
    property string html

    text: Markup.sanitised(html)
    textFormat: Text.StyledText
    wrapMode: Text.Wrap

    Accessible.name: Markup.plain(html)
}
