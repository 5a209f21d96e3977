import QtQuick
import Qor.Components

// Text from another station. It may be formatted, but never loads a picture, a file or a link.
RichLabel {
    property string htmlText

    padding: 3
    color: "black"
    font.pixelSize: 14
    html: htmlText
}
