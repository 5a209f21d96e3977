import QtQuick
import Qor.Components

// "Total" on the left and the `amount` large on the right.
Item {
    property alias amount: amountLabel.text
    property alias amountName: amountLabel.objectName

    implicitHeight: 72

    Label {
        id: caption

        x: Theme.gapSmall
        anchors.baseline: amountLabel.baseline
        color: Theme.textMuted
        text: Lang.labels["line_total"]
    }

    Label {
        id: amountLabel

        anchors { left: caption.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
        height: parent.height
        font.bold: true
        font.pixelSize: Theme.textTotal
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignRight
        minimumPixelSize: Theme.textBody
    }
}
